/*
 * Checks the balance sheet tab service's computations from BalanceSheet values: chart entry lists,
 * financial position verdicts and AI question texts. Sheets come from the shared fixtures.
 * entries() flattens a chart list into "name=value" strings, prefixed by the year when an entry
 * has a date, so that a whole list compares in one expectation. The tests pin the service's
 * formatting rules: questions print amounts with one decimal and absent amounts as null, while
 * charts count absent amounts as zero. History charts run oldest first, and history questions keep
 * list order.
 */
#include "app/features/company/company_details/tabs/services/company_detail_tab_balance_sheet_service.h"

#include "app/core/clock.h"
#include "features/company/company_details/balance_sheet_fixtures.h"

#include <QDateTime>
#include <gtest/gtest.h>

using BalanceSheetFixtures::sheet;

namespace
{
// Every test shares the singleton and calls only const methods on it.
const CompanyDetailTabBalanceSheetService &service = CompanyDetailTabBalanceSheetService::instance();

// The ticker fills every name field; the ticker is what the questions show.
Company balanceSheetCompany(const QString &ticker)
{
    const DateTime now = Clock::now();
    return Company(ticker, now, now, ticker, ticker);
}

// "name=value" of each chart map, with the year of its date when it has one.
QStringList entries(const QVariantList &maps)
{
    QStringList out;
    for (const QVariant &entry : maps) {
        const QVariantMap map = entry.toMap();
        // QString::number drops trailing zeros, so 5 prints as "5" and 250.5 as "250.5".
        QString text = map.value("name").toString() + '=' + QString::number(map.value("value").toDouble());
        if (map.contains("date"))
            text.prepend(QString::number(map.value("date").toDateTime().date().year()) + ' ');
        out.append(text);
    }
    return out;
}
} // namespace

TEST(CompanyDetailTabBalanceSheetService, FinancialPositionQuestionWritesAmountsAsRead)
{
    const BalanceSheet latest = sheet(2024,
        { { "totalCurrentAssets", 1500 }, { "totalCurrentLiabilities", 1000 }, { "totalNonCurrentAssets", 5000 } });
    // Amounts print with one decimal, and the absent totalNonCurrentLiabilities prints as null.
    EXPECT_EQ(service.generateFinancialPositionAIQuestion(balanceSheetCompany("ACME"), latest),
        "What does the short term and long term financial position of the company (ACME) indicate?\n\n"
        "Current short term assets of the company are 1500.0, and short term liabilities are 1000.0\n\n"
        "Current long term assets of the company are 5000.0, and long term liabilities are null\n\n"
        "What does this indicate about the company's financial position?");
}

TEST(CompanyDetailTabBalanceSheetService, DebtToEquityHistoryIsOldestFirstAndItsQuestionInListOrder)
{
    const std::vector<BalanceSheet> history {
        sheet(2024, { { "shortTermDebt", 10 }, { "longTermDebt", 90 }, { "totalEquity", 300 } }),
        sheet(2023, { { "longTermDebt", 80 }, { "totalEquity", 250.5 } }),
        sheet(2022, { { "shortTermDebt", 5 } }),
    };
    // Total debt is short term plus long term, with an absent amount counted as 0: 2024 gives
    // 10+90=100 and 2023 gives 0+80=80. The missing 2022 equity charts as 0.
    EXPECT_EQ(entries(service.prepareDebtToEquityHistoryData(history)),
        QStringList({ "2022 totalDebt=5",
            "2022 totalEquity=0",
            "2023 totalDebt=80",
            "2023 totalEquity=250.5",
            "2024 totalDebt=100",
            "2024 totalEquity=300" }));
    const QDateTime first = service.prepareDebtToEquityHistoryData(history).first().toMap().value("date").toDateTime();
    // Each entry is dated midnight on 1 January of its year.
    EXPECT_EQ(first, QDateTime(QDate(2022, 1, 1), QTime(0, 0)));
    // The question keeps the given newest-first order. The 2022 equity that charted as 0 prints
    // here as null, while the debt sums print as numbers.
    EXPECT_EQ(service.generateDebtToEquityAIQuestion(history),
        "What does the debt to equity history of the company indicate?\n\n"
        "Total debt history of the company looks like this:\n"
        "Year 2024: 100.0\nYear 2023: 80.0\nYear 2022: 5.0\n\n"
        "Total equity history of the company looks like this:\n"
        "Year 2024: 300.0\nYear 2023: 250.5\nYear 2022: null\n\n"
        "What does this indicate about the company's financial position?");
}

TEST(CompanyDetailTabBalanceSheetService, TheYearIsThePeriodEndNotTheRecordTime)
{
    // Recorded the next February; a history imported at once shares one record time.
    Json imported = BalanceSheetFixtures::sheetJson(2021, { { "totalEquity", 7 } });
    // The record time is set years after the period to show that it does not decide the charted
    // year.
    imported["createdAt"] = "2025-01-05T00:00:00.000Z";
    Json undated = BalanceSheetFixtures::sheetJson(2019, { { "totalEquity", 3 } });
    // Without a date the sheet still gets a year (2020 here). It sorts ahead of 2021 although it
    // comes second in the list.
    undated.erase("date");
    const std::vector<BalanceSheet> history { BalanceSheet::fromJson(imported), BalanceSheet::fromJson(undated) };
    EXPECT_EQ(entries(service.prepareDebtToEquityHistoryData(history)),
        QStringList({ "2020 totalDebt=0", "2020 totalEquity=3", "2021 totalDebt=0", "2021 totalEquity=7" }));

    // Two sheets of one year keep list order on one date.
    EXPECT_EQ(
        entries(service.prepareDebtToEquityHistoryData({ sheet(2023, { { "shortTermDebt", 1 }, { "totalEquity", 2 } }),
            sheet(2023, { { "shortTermDebt", 3 }, { "totalEquity", 4 } }) })),
        QStringList({ "2023 totalDebt=1", "2023 totalEquity=2", "2023 totalDebt=3", "2023 totalEquity=4" }));
    // An empty history gives an empty chart.
    EXPECT_TRUE(service.prepareDebtToEquityHistoryData({}).isEmpty());
}

TEST(CompanyDetailTabBalanceSheetService, VerdictsCompareAssetsWithLiabilitiesOnlyWithData)
{
    const QString higher = "Company's short term assets are higher than its short term liabilities. It might indicate "
                           "that company is able to meet its short term obligations.";
    const QString lower = "Company's short term assets are lower than its short term liabilities. It might indicate "
                          "that company is not able to meet its short term obligations.";
    struct Case {
        Json amounts;
        std::optional<QString> shortTerm;
    };
    // Equal amounts count as higher, and an absent side counts as zero: liabilities of 1 alone
    // give lower, and assets of 0 alone give higher. With neither amount there is no shortTerm key
    // at all.
    const Case cases[] = {
        { { { "totalCurrentAssets", 10 }, { "totalCurrentLiabilities", 10 } }, higher },
        { { { "totalCurrentAssets", 9 }, { "totalCurrentLiabilities", 10 } }, lower },
        { { { "totalCurrentLiabilities", 1 } }, lower },
        { { { "totalCurrentAssets", 0 } }, higher },
        { Json::object(), std::nullopt }, // no data, no verdict
    };
    for (const Case &c : cases) {
        const QVariantMap summary = service.generateFinancialPositionSummary(sheet(2024, c.amounts));
        EXPECT_EQ(summary.contains("shortTerm"), c.shortTerm.has_value()) << c.amounts.dump();
        if (c.shortTerm) {
            EXPECT_EQ(summary.value("shortTerm").toString(), *c.shortTerm) << c.amounts.dump();
        }
    }
    // With only long-term amounts, the summary holds the longTerm verdict alone.
    const QVariantMap longTerm = service.generateFinancialPositionSummary(
        sheet(2024, { { "totalNonCurrentAssets", 1 }, { "totalNonCurrentLiabilities", 2 } }));
    EXPECT_EQ(longTerm.keys(), QStringList({ "longTerm" }));
    EXPECT_EQ(longTerm.value("longTerm").toString(),
        "Company's long term assets are lower than its long term liabilities. It might indicate that company is not "
        "able to meet its long term obligations.");
}

TEST(CompanyDetailTabBalanceSheetService, AnEmptySheetGivesZerosAndNulls)
{
    const BalanceSheet empty = sheet(2024);
    EXPECT_EQ(entries(service.prepareBalanceSheetAssetsData(empty)),
        QStringList({ "Long Term and Other Assets=0",
            "Cash and Short Term Investments=0",
            "Receivables=0",
            "Inventory=0",
            "Physical Assets=0" }));
    EXPECT_EQ(entries(service.prepareBalanceSheetLiabilitiesData(empty)),
        QStringList({ "Total Equity=0", "Other Liabilities=0", "Total Debt=0", "Account Payables=0" }));
    const QVariantMap position = service.prepareFinancialPositionData(empty);
    EXPECT_EQ(entries(position.value("shortTerm").toList()), QStringList({ "Assets=0", "Liabilities=0" }));
    EXPECT_EQ(entries(position.value("longTerm").toList()), QStringList({ "Assets=0", "Liabilities=0" }));
    // The four nulls are short and long term assets and liabilities.
    EXPECT_EQ(service.generateFinancialPositionAIQuestion(balanceSheetCompany("X"), empty).count("null"), 4);
}

TEST(CompanyDetailTabBalanceSheetService, CompositionSlicesAndQuestions)
{
    const BalanceSheet latest = sheet(2024,
        { { "totalNonCurrentAssets", 100 },
            { "otherNonCurrentAssets", 20 },
            { "cashAndShortTermInvestments", 30 },
            { "netReceivables", 40 },
            { "inventory", 50 },
            { "propertyPlantEquipmentNet", 60 },
            { "totalEquity", 70 },
            { "otherCurrentLiabilities", 1 },
            { "otherNonCurrentLiabilities", 2 },
            { "shortTermDebt", 3 },
            { "longTermDebt", 4 },
            { "accountsPayable", 5 } });
    const QVariantList assets = service.prepareBalanceSheetAssetsData(latest);
    // Long Term and Other Assets sums the non-current and other non-current assets: 100+20=120.
    EXPECT_EQ(entries(assets),
        QStringList({ "Long Term and Other Assets=120",
            "Cash and Short Term Investments=30",
            "Receivables=40",
            "Inventory=50",
            "Physical Assets=60" }));
    // The group key repeats the slice name.
    EXPECT_EQ(assets.first().toMap().value("group"), "Long Term and Other Assets");
    // Other Liabilities is 1+2=3 and Total Debt is 3+4=7.
    EXPECT_EQ(entries(service.prepareBalanceSheetLiabilitiesData(latest)),
        QStringList({ "Total Equity=70", "Other Liabilities=3", "Total Debt=7", "Account Payables=5" }));
    // The question's first line carries the non-current assets alone.
    EXPECT_EQ(service.generateBalanceSheetAssetsAIQuestion(balanceSheetCompany("ACME"), latest),
        "What do the balance sheet assets of the company (ACME) indicate? Current balance sheet looks like this:\n"
        "\n\nLong Term and Other Assets: 100.0\nCash and Short Term Investments: 30.0\nReceivables: 40.0\n"
        "Inventory: 50.0\nPhysical Assets: 60.0\n"
        "What do these entries indicate about the company's financial position?");
    // The liabilities question uses the same summed figures as its chart (70, 3, 7, 5), unlike the
    // assets question.
    EXPECT_EQ(service.generateBalanceSheetLiabilitiesAIQuestion(balanceSheetCompany("ACME"), latest),
        "What do the balance sheet liabilities and equity of the company (ACME) indicate? Current balance sheet "
        "looks like this:\nTotal Equity: 70.0\nOther Liabilities: 3.0\nTotal Debt: 7.0\nAccount Payables: 5.0\n"
        "What do these entries indicate about the company's financial position?");
}
