#pragma once

class DemoServer;

// Each area of the API registers its routes in a file of its own here and is added to addAllRoutes.
void addAnalysisRoutes(DemoServer &server);
void addAppRoutes(DemoServer &server);
void addAccountRoutes(DemoServer &server);
void addCompanyRoutes(DemoServer &server);
void addCorrelationRoutes(DemoServer &server);
void addFinancialRoutes(DemoServer &server);
void addMarketRoutes(DemoServer &server);
void addOptionRoutes(DemoServer &server);
void addTradingRoutes(DemoServer &server);

inline void addAllRoutes(DemoServer &server)
{
    addAnalysisRoutes(server);
    addAppRoutes(server);
    addAccountRoutes(server);
    addCompanyRoutes(server);
    addCorrelationRoutes(server);
    addFinancialRoutes(server);
    addMarketRoutes(server);
    addOptionRoutes(server);
    addTradingRoutes(server);
}
