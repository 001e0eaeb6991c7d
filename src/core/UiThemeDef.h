// One theme: picture names by theme key. What it lacks is looked up in its parent theme.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/SelfAdaptBgData.h"

class UiThemeDef {
public:
    explicit UiThemeDef(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& getName() const { return m_name; }
    void setParentTheme(const UiThemeDef* parent) { m_parent = parent; }

    /// The first picture of a key stays.
    void addImg(const std::string& key, const std::string& file) { m_images.emplace(key, file); }
    /// A miss is noted as a missing resource; `hasImage` asks quietly.
    std::optional<std::string> getImageName(const std::string& key) const;
    bool hasImage(const std::string& key) const { return findImage(key) != nullptr; }

    void addSelfAdaptBgData(const SelfAdaptBgData& data);
    const SelfAdaptBgData* getSelfAdaptDataByName(const std::string& name) const;

private:
    const std::string* findImage(const std::string& key) const;

    std::string m_name;
    const UiThemeDef* m_parent = nullptr;
    std::map<std::string, std::string> m_images;
    std::map<std::string, SelfAdaptBgData> m_backgrounds;
};
