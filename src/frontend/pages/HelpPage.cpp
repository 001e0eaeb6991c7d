/*
 * Lays one picture, chosen by language, on the shared board, whose base class brings title, OK
 * button and closing.
 */
#include "frontend/pages/HelpPage.h"

#include "core/Resources.h"

using namespace uilib;

namespace {

constexpr int kTitleString = 4;

}  // namespace

HelpPage::HelpPage(BasWidget* parent) : MenuBoard(parent, kTitleString, EnlargeTitle::InChinese) {
    board()->addChild(filePicture(localizedPicture("vorgle/ui/bg/helpcontext")),
                      Place().at(0.5f, 0.48f));
}
