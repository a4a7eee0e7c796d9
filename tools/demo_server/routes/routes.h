#pragma once

#include <memory>

class DemoServer;
class DemoAccounts;

// Each area of the API registers its routes in a file of its own here and is added to addAllRoutes.
// The AI chat service below DemoServer::aiChatPrefix; it knows the caller from the accounts.
void addAiChatRoutes(DemoServer &server, std::shared_ptr<const DemoAccounts> accounts);
void addAnalysisRoutes(DemoServer &server);
void addAppRoutes(DemoServer &server);
// The accounts it signs people in to; other areas' routes learn the caller from them.
std::shared_ptr<DemoAccounts> addAccountRoutes(DemoServer &server);
void addCompanyRoutes(DemoServer &server);
void addCorrelationRoutes(DemoServer &server);
void addFinancialRoutes(DemoServer &server);
void addGeolocationRoutes(DemoServer &server);
void addMarketRoutes(DemoServer &server);
void addOptionRoutes(DemoServer &server);
// The social feed; its people join the accounts.
void addSocialRoutes(DemoServer &server, std::shared_ptr<DemoAccounts> accounts);
void addTradingRoutes(DemoServer &server, std::shared_ptr<const DemoAccounts> accounts);

inline void addAllRoutes(DemoServer &server)
{
    addAnalysisRoutes(server);
    addAppRoutes(server);
    const auto accounts = addAccountRoutes(server);
    addCompanyRoutes(server);
    addCorrelationRoutes(server);
    addFinancialRoutes(server);
    addGeolocationRoutes(server);
    addMarketRoutes(server);
    addOptionRoutes(server);
    addTradingRoutes(server, accounts);
    addAiChatRoutes(server, accounts);
    addSocialRoutes(server, accounts);
}
