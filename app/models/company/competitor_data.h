#pragma once

#include "app/models/company/company.h"
#include "app/models/company/financial_metrics.h"
#include "app/models/company/financial_ratios.h"
#include "app/models/company/income_statement.h"

#include <optional>
#include <vector>

// One competitor chosen for a comparison, with the financial data that was asked for (a list that was
// not asked for is absent).
struct CompetitorData {
    Company company;
    std::optional<std::vector<FinancialRatios>> ratios;
    std::optional<std::vector<FinancialMetrics>> metrics;
    std::optional<std::vector<IncomeStatement>> incomeStatements;

    bool hasFinancialData() const
    {
        auto nonEmpty = [](const auto &list) { return list && !list->empty(); };
        return nonEmpty(ratios) || nonEmpty(metrics) || nonEmpty(incomeStatements);
    }
};
