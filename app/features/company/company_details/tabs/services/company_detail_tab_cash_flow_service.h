#pragma once

#include "app/models/company/cash_flow_statement.h"
#include "app/models/company/company.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>

// Turns a company's annual cash-flow history (latest year first) into what the Cash Flow tab shows:
// the activity bars and verdicts, the free-cash-flow and quality lines, the latest year's cash sources
// and uses, and one question for the AI assistant per section. Holds nothing; every operation is a pure
// function of its arguments and of Clock::now() (the year of a statement without a period-end date).
// Inflows are positive and outflows negative amounts; an absent amount counts as 0 unless said otherwise.
class CompanyDetailTabCashFlowService
{
public:
    static CompanyDetailTabCashFlowService &instance();

    // The charts read at most this many statements, the questions at most questionYears.
    static constexpr qsizetype chartYears = 5;
    static constexpr qsizetype questionYears = 3;

    // "operating", "investing", "financing": four bar maps ("name", "value") each.
    QVariantMap prepareCashFlowActivitiesData(const CashFlowStatement &statement) const;
    // One verdict per activity whose net amount is present; a column without its net amount has none.
    QVariantMap generateCashFlowAnalysisSummary(const CashFlowStatement &statement) const;
    // Line maps ("date", "name", "value"), oldest first: "Operating CF", "Free Cash Flow", "CapEx" per year.
    QVariantList prepareFreeCashFlowTrendsData(const QList<CashFlowStatement> &history) const;
    // Pie maps ("name", "group", "value") of the positive inflows.
    QVariantList prepareCashSourcesData(const CashFlowStatement &statement) const;
    // Pie maps of the outflows, as positive amounts.
    QVariantList prepareCashUsesData(const CashFlowStatement &statement) const;
    // Line maps in percent, oldest first: "CF/NI Ratio" (only for a year with net income) and
    // "FCF Conversion" per year.
    QVariantList prepareCashFlowQualityData(const QList<CashFlowStatement> &history) const;

    QString generateCashFlowActivitiesAIQuestion(const Company &company, const CashFlowStatement &statement) const;
    QString generateFreeCashFlowTrendsAIQuestion(const QList<CashFlowStatement> &history) const;
    QString generateCashSourcesUsesAIQuestion(const Company &company, const CashFlowStatement &statement) const;
    QString generateCashFlowQualityAIQuestion(const Company &company, const QList<CashFlowStatement> &history) const;

    // The fiscal year of the statement at `position` in its history: its period-end date's year, else
    // this year minus the position.
    static int64_t statementYear(const CashFlowStatement &statement, qsizetype position);

private:
    CompanyDetailTabCashFlowService() = default;
};
