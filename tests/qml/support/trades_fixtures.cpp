/*
 * Builds the four Trades-tab answers for ticker ACME from the TradesRecords helpers and registers
 * them on a fresh test server, with the clock pinned. start() sets the sizes: insiderTrades and
 * holdings are counts, twoQuarters adds an earlier quarter to each holding, and wait delays every
 * answer. startFailing() runs start() with empty lists, then registers an error over each path.
 * The paths array is the one table both methods walk, and start()'s answers[] follows its order.
 */
#include "trades_fixtures.h"

#include "features/company/company_details/trades_records.h"
#include "support/api_test_context.h"
#include "support/pinned_clock.h"

#include <chrono>
#include <cstdio>

using Reply = TestServer::Reply;
using namespace TradesRecords;

namespace
{
// The order matters: start() pairs answers[i] with paths[i], so insiders, congressional,
// institutional and major shareholders must stay in this order.
const QString paths[] = {
    QStringLiteral("/analysis/ACME/insider-trading"),
    QStringLiteral("/analysis/ACME/congressional-trading"),
    QStringLiteral("/analysis/ACME/institutional-holdings"),
    QStringLiteral("/analysis/ACME/major-shareholders"),
};

// Writes a day of the pinned month with two digits, so day 9 is written 09; the 16-byte buffer
// holds the 10-character text and its terminator.
std::string julyDay(int day)
{
    char text[16];
    std::snprintf(text, sizeof text, "2024-07-%02d", day);
    return text;
}
} // namespace

TradesFixtures::TradesFixtures(QObject *parent)
    : QObject(parent)
{
}

TradesFixtures::~TradesFixtures() = default;

void TradesFixtures::start(int insiderTrades, int holdings, bool twoQuarters, int wait)
{
    m_context.reset(); // the previous test's context puts back what it replaced first
    // Resetting first destroys the old PinnedClock before the new one is built; plain assignment
    // would build the new one while the old still lived.
    m_clock.reset();
    m_clock = std::make_unique<PinnedClock>(DateTime::local(2024, 7, 15, 12));
    m_context = std::make_unique<ApiTestContext>();

    Json insiders = Json::array();
    // Insider i is dated day 14 - i, newest first. Index 0 gets code A with a null number, odd
    // indexes get S and even ones get P. With three trades: i0 A/null/2500, i1 S/1000/5000, i2
    // P/2000/7500.
    for (int i = 0; i < insiderTrades; ++i)
        insiders.push_back(insider("i" + std::to_string(i),
            julyDay(14 - i),
            i == 0      ? "A"
                : i % 2 ? "S"
                        : "P",
            i == 0 ? Json() : Json(1000 * i),
            2500 * (i + 1),
            "Insider " + std::to_string(i)));
    // These four trades do not depend on the arguments; c2 passes extra arguments (SELL, HOUSE and
    // two nulls) where the others take the helper's defaults.
    const Json congress = Json::array({ congressional("c1", "2024-07-01"),
        congressional("c2", "2024-06-15", "SELL", nullptr, "HOUSE", nullptr),
        congressional("c3", "2024-05-20"),
        congressional("c4", "2024-01-10") });
    Json institutions = Json::array();
    // Each fund gets a holding at the last quarter end. With twoQuarters it gets a second one a
    // quarter earlier, using 900 per step instead of 1000, so fund 2 reads 2000 and then 1800.
    for (int i = 0; i < holdings; ++i) {
        const std::string name = "Fund " + std::to_string(i + 1);
        institutions.push_back(holding(name, "2024-06-30", 1000 * (i + 1), 1.5 + i));
        if (twoQuarters)
            institutions.push_back(holding(name, "2024-03-31", 900 * (i + 1), 1.25 + i));
    }
    Json majors = Json::array();
    // There are always six holders, from Holder 1 at 1'000'000 and 7.5 down to Holder 6 at 995'000
    // and 2.5.
    for (int i = 0; i < 6; ++i)
        majors.push_back(shareholder("Holder " + std::to_string(i + 1), 1'000'000 - i * 1000, 7.5 - i));

    const Json answers[] = { insiders, congress, institutions, majors };
    for (int i = 0; i < 4; ++i)
        m_context->server.on("GET", paths[i], Reply::data(answers[i]).after(std::chrono::milliseconds(wait)));
}

void TradesFixtures::startFailing()
{
    // Runs the normal start so the context and clock exist (wait takes its default of 0), then
    // overrides the same four paths with 500 errors.
    start(0, 0, false);
    for (const QString &path : paths)
        m_context->server.on("GET", path, Reply::error(500, QStringLiteral("INTERNAL"), QStringLiteral("down")));
}
