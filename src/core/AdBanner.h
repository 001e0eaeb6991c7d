// The host's sharing sheet and plain banner.
#pragma once

#include <string>

class AdBanner {
public:
    static AdBanner* getInstance();

    void shareGame(const std::string& title, const std::string& text);
    void showBanner();
};
