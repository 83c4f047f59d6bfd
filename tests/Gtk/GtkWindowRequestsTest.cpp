// How the presenter tells the window system's reports of its own requests from the user's
// moves and resizes, without a display: sequences of requests and reports as the window system
// sends them, late and in parts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Gtk/GtkWindowRequests.h"

using namespace zebPlatform;

namespace {

using Report = GtkWindowRequests::Report;

struct Step
{
    enum { ASK, REPORT } kind;
    GtkScreenRect window;
    // For ASK: whether the request is to be made; for REPORT: whether it is the user's.
    bool expected;
};

Step ask(GtkScreenRect r, bool made = true) { return {Step::ASK, r, made}; }
Step ours(GtkScreenRect r) { return {Step::REPORT, r, false}; }
Step users(GtkScreenRect r) { return {Step::REPORT, r, true}; }

// A window made at 400 x 300 and shown there, then maximised to the screen below a panel.
const GtkScreenRect MADE{100, 75, 400, 300};
const GtkScreenRect MAXIMISED{0, 25, 1280, 999};

} // namespace

TEST(GtkWindowRequestsTest, ReportsOfWhatWasAskedAreOursAndOthersTheUsers)
{
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"each request seen back, then the user's move and resize",
         {ask(MADE), ours(MADE), ask(MAXIMISED), ours(MAXIMISED), users({40, 60, 1280, 999}), users({40, 60, 900, 700})}},
        {"the first report brings the made size at the maximised place",
         {ask(MADE), ask(MAXIMISED), ours({0, 25, 400, 300}), ours(MAXIMISED), users({0, 25, 400, 300})}},
        {"the move done before the resize, after a report of the old geometry",
         {ask(MADE), ours(MADE), ask(MAXIMISED), ours({0, 25, 400, 300}), ours(MAXIMISED)}},
        {"the resize done before the move",
         {ask(MADE), ours(MADE), ask(MAXIMISED), ours({100, 75, 1280, 999}), ours(MAXIMISED)}},
        {"a geometry reported again",
         {ask(MADE), ours(MADE), ours(MADE), ask(MAXIMISED), ours(MADE), ours(MAXIMISED), ours(MAXIMISED)}},
        {"an earlier request seen back after a later one was asked",
         {ask(MADE), ask({100, 75, 500, 300}), ask(MAXIMISED), ours({100, 75, 500, 300}), ours(MAXIMISED)}},
        {"the user's resize while a request is on its way ends it",
         {ask(MADE), ours(MADE), ask(MAXIMISED), users({100, 75, 700, 500}), users({0, 25, 400, 300}),
          users(MAXIMISED)}},
        {"a request the same as the last one, or where the window is, is not made",
         {ask(MADE), ask(MADE, false), ours(MADE), ask(MADE, false), ask(MAXIMISED), ask(MAXIMISED, false)}},
        {"what stands above the content grows: the window is asked taller at its place",
         {ask(MAXIMISED), ours(MAXIMISED), ask({0, 25, 1280, 1024}), ours(MAXIMISED), ours({0, 25, 1280, 1024}),
          users({0, 25, 1280, 900})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GtkWindowRequests requests;
        int index = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE("step " + std::to_string(index++));
            if (step.kind == Step::ASK)
                EXPECT_EQ(requests.ask(step.window), step.expected);
            else
                EXPECT_EQ(requests.report(step.window) == Report::USERS, step.expected);
        }
    }
}
