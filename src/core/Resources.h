// The short ways to a screen's pictures, animations, texts and fonts. None of them gives null: what
// is missing is reported, and comes back empty.
#pragma once

#include <string>

#include "core/BasAnimSprite.h"
#include "engine/drawing/Sprite.h"

namespace font {
/// Plain letters for words in a speech bubble.
inline constexpr char kTalk[] = "fonts/uifat.fnt";
/// Outlined letters for a count on a wooden tag.
inline constexpr char kTag[] = "fonts/uitag.fnt";
inline constexpr char kTitle[] = "fonts/uifonttitle.fnt";
inline constexpr char kBig[] = "fonts/uifontbig.fnt";
inline constexpr char kBigShadow[] = "fonts/uifontbig_shadow.fnt";
inline constexpr char kBulletNum[] = "fonts/bulletnum.fnt";
/// The TrueType font, which covers Chinese.
inline constexpr char kDefault[] = "";
}  // namespace font

bool isChinese();
/// The name of a picture with words: "<stem>.png" in Chinese, else "<stem>_en.png".
std::string localizedPicture(const std::string& stem);
const std::string& langString(int id);

/// The picture name behind a theme key.
std::string themeImage(const std::string& key);
/// A name with a folder is a file, any other a frame of a sheet.
engine::Sprite* pictureSprite(const std::string& name);
engine::Sprite* themeSprite(const std::string& key);
engine::Sprite* localizedSprite(const std::string& stem);
/// Frees the pictures that nothing shows any more, once the nodes removed in this step have gone.
void releaseUnusedPictures();

/// On its first frame, not playing yet.
BasAnimSprite* animSprite(const std::string& name);
/// Playing for ever.
BasAnimSprite* loopingSprite(const std::string& name);
/// Playing once, after which it removes itself.
BasAnimSprite* oneShotSprite(const std::string& name);
