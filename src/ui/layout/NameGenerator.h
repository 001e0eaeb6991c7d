// Hands out the names "n1", "n2", ... that nodes go by unless they are given one. None is reused.
#pragma once

#include <string>

#include "engine/base/Instance.h"
#include "engine/base/Strings.h"

namespace uilib {

class NameGenerator {
public:
    static std::string getUnusedName() {
        return engine::concat("n", engine::instance<NameGenerator>().m_counter++);
    }

private:
    long m_counter = 1;
};

}  // namespace uilib
