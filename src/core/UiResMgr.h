// The resource registry: it owns the themes and the strings, and knows every frame animation by
// name. Registering an animation costs only a record; it is built on its first request.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "core/BasAnimSprite.h"
#include "core/FrameSetting.h"
#include "core/LangDef.h"
#include "core/UiThemeMgr.h"

struct LoadAnimInfo {
    std::string name;
    std::string animationFile;
    std::string sheetPlist;
    std::string sheetPicture;
    /// Whether building it also adds the sheet; otherwise the frames must be there by then.
    bool loadSheet = false;
};

class UiResMgr {
public:
    static constexpr char kLangFile[] = "vorgle/ui/xml/lang.xml";
    static constexpr char kThemeFile[] = "vorgle/ui/xml/uitheme.xml";

    struct StepFrameInfo {
        int loops = 0;
        int frameCount = 0;
        /// One loop, in thirtieths of a second.
        int steps = 0;
        float totalTime = 0;
        float scale = 0;
    };

    static UiResMgr* getInstance();

    /// Loads both tables and chooses language and theme by the device's language. An empty path
    /// is skipped.
    void init(const std::string& langFile = kLangFile, const std::string& themeFile = kThemeFile);
    void loadLangDef(const std::string& path);
    UiThemeMgr* getUiThemeMgr() { return &m_themes; }
    LangDef* getLangDef() { return &m_strings; }

    /// Registers an animation. The first registration of a name stays.
    void loadFrameAnimation(const LoadAnimInfo& info);
    /// Lets go of its frames. It stays registered, and is built again on its next request.
    void unloadFrameAnimation(const std::string& name);
    /// Adds a registered sheet that has not been added yet; false for an unknown one.
    bool checkPngLoaded(const std::string& sheetPicture);
    /// Null, and noted as missing, when the name was never registered.
    BasAnimSprite* getAnimSpriteByName(const std::string& name);
    /// None until the animation has been built.
    std::optional<std::string> getFrameSpriteFirstFrame(const std::string& name) const;
    /// All zero until the animation has been built.
    StepFrameInfo getFrameSpriteTotalFrame(const std::string& name) const;

    /// Reads a file whose root holds one element of settings for each animation.
    void loadXmlFrameSetting(const std::string& path);
    const FrameSetting* getFrameSetting(const std::string& name) const;

private:
    struct Sheet {
        std::string plist;
        bool ready;
    };
    struct BuiltAnimation {
        std::string firstFrame;
        StepFrameInfo steps;
    };

    /// Gives the name of the first frame.
    std::string doLoadFrameAnimation(const LoadAnimInfo& info);

    UiThemeMgr m_themes;
    LangDef m_strings;
    std::unordered_map<std::string, Sheet> m_sheets;
    std::unordered_map<std::string, LoadAnimInfo> m_registrations;
    std::unordered_map<std::string, BuiltAnimation> m_built;
    std::unordered_map<std::string, FrameSetting> m_frameSettings;
};
