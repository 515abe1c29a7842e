#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/AppTest.h"

/// The whole game, started up to the home screen, for a test that pins a feature's joins of the tables from its own
/// folder.
class JoinsTest : public AppTest {
protected:
    using Rows = std::vector<std::string>;

    void SetUp() override;

    /// The rows of `table` that begin with `owner` and that somebody has joined, in the table's order.
    static Rows JoinedOf(std::string_view table, std::string_view owner);
    /// Where the step of that name stands in a landing made now, or -1 when no step of that name is made.
    static long LandingPlace(std::string_view stepName);
};
