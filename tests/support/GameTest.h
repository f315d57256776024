// The fixture of tests that need the game's services.
#pragma once

#include "base/Json.h"
#include "tests/support/Content.h"

/// Starts where loading ends: the sample content, all tables, the screen layers, and a new player with the default
/// line-up. There is no server; the phone's side only records what is reported to it.
class GameTest : public ContentTest {
public:
    struct Report {
        /// Of an analytics or attribution event; for user properties, the call that set them.
        std::string Name;
        Base::Json Properties;
    };

    explicit GameTest(const Sources& extraContent = {});
    ~GameTest() override;

    /// What was reported since the last call.
    Base::List<Report> TakeReports() { return std::exchange(_reports, {}); }
    /// The names alone, each followed by a blank.
    std::string TakeReportNames();

private:
    void RecordReports();

    Base::List<Report> _reports;
};
