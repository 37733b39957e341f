#pragma once

#include <gtest/gtest.h>

#include "engine/register_types.h"
#include "engine/ui/ui_types.h"
#include "framework/register_types.h"
#include "tests/framework/world_fixture.h"

namespace tj {

/// A world with the framework's types, data assets written inline, and the log lines it produced.
class FrameworkTest : public ::testing::Test, public WorldFixture {
public:
    FrameworkTest() {
        static const bool registered = [] {
            RegisterEngineTypes(Types::Global());
            RegisterUiTypes(Types::Global());
            RegisterFrameworkTypes(Types::Global());
            return true;
        }();
        (void)registered;
    }
};

}  // namespace tj
