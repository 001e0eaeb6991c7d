#include "desktop/DesktopHost.h"

#include "core/SysHelper.h"
#include "engine/action/Actions.h"
#include "engine/base/Instance.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

constexpr float kVideoSeconds = 0.5f;
constexpr int kVideoSkipped = 0;

/// On stage by itself, so that a video plays on whatever becomes of the scene.
class VideoPlayer : public Node {
public:
    void play(int result) {
        enterStage();
        run(sequence(delay(kVideoSeconds), call([result] { SysHelper::videoFinished(result); })));
    }
};

bool isRewardedVideo(const std::string& method, const std::vector<HostArgument>& arguments) {
    if (method != "showFullScreenAds") return method == "showVideoAds";
    // The slots of the title and the victory page are plain ads.
    return arguments.at(0) != HostArgument("1") && arguments.at(0) != HostArgument("3");
}

}  // namespace

bool DesktopHost::call(const std::string&, const std::string& method,
                       const std::vector<HostArgument>& arguments) {
    if (isRewardedVideo(method, arguments) && video != Video::Silent) {
        instance<VideoPlayer>().play(video == Video::Watched ? SysHelper::kVideoWatched
                                                             : kVideoSkipped);
    }
    return true;
}

std::optional<bool> DesktopHost::ask(const std::string&, const std::string& method) {
    return method == "hasNetWork" ? hasNetwork : true;
}
