#pragma once

#include "app/blocs/list_model.h"
#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/company/company_details/tabs/blocs/company_trades_sections.h"
#include "app/features/company/company_details/tabs/blocs/company_trades_state.h"
#include "app/services/analysis/analysis_service.h"

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The Trades tab's holder: for one ticker it loads, all at once, the insider trades, the congressional
// trades, the institutional holdings and the major shareholders. Each load publishes its flag, then its
// result on a copy of the state current at that moment, so the loads never overwrite one another. A
// failed insider load keeps its list and stores its error; the other failed loads leave an empty list.
// The tab's sections and rows are made from each state as it is published; the sheet's rows only when
// a sheet opens, so an open sheet keeps what it showed.
class CompanyTradesCubitV2 : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CompanyTradesState state READ state NOTIFY stateChanged)
    Q_PROPERTY(TradesSummarySection summary READ summary NOTIFY stateChanged)
    Q_PROPERTY(TradesActivitySection insiderActivity READ insiderActivity NOTIFY stateChanged)
    Q_PROPERTY(TradesActivitySection congressionalActivity READ congressionalActivity NOTIFY stateChanged)
    Q_PROPERTY(TradesHoldersSection majorShareholders READ majorShareholders NOTIFY stateChanged)
    Q_PROPERTY(TradesHoldersSection institutionalHoldings READ institutionalHoldings NOTIFY stateChanged)
    Q_PROPERTY(ListModelBase *insiderRows READ insiderRows CONSTANT)
    Q_PROPERTY(ListModelBase *congressionalRows READ congressionalRows CONSTANT)
    Q_PROPERTY(ListModelBase *shareholderRows READ shareholderRows CONSTANT)
    Q_PROPERTY(ListModelBase *institutionRows READ institutionRows CONSTANT)
    Q_PROPERTY(ListModelBase *sheetRows READ sheetRows CONSTANT)
    Q_PROPERTY(QString sheetTitle READ sheetTitle NOTIFY sheetChanged)

public:
    explicit CompanyTradesCubitV2(QObject *parent = nullptr);

    const CompanyTradesState &state() const { return m_state.get(); }
    const TradesSummarySection &summary() const { return m_sections.summary; }
    const TradesActivitySection &insiderActivity() const { return m_sections.insider; }
    const TradesActivitySection &congressionalActivity() const { return m_sections.congressional; }
    const TradesHoldersSection &majorShareholders() const { return m_sections.shareholders; }
    const TradesHoldersSection &institutionalHoldings() const { return m_sections.institutions; }
    ListModelBase *insiderRows() { return &m_insiderRows; }
    ListModelBase *congressionalRows() { return &m_congressionalRows; }
    ListModelBase *shareholderRows() { return &m_shareholderRows; }
    ListModelBase *institutionRows() { return &m_institutionRows; }
    ListModelBase *sheetRows() { return &m_sheetRows; }
    QString sheetTitle() const { return m_sheetTitle; }

    // An empty ticker loads nothing.
    Q_INVOKABLE void loadTradingData(const QString &ticker);
    Q_INVOKABLE QString getInsiderSentiment() const { return state().insiderSentiment(); }
    // A number in percent points, or undefined.
    Q_INVOKABLE QVariant getInstitutionalOwnershipChange() const;
    // Fill the sheet with every insider trade, or every congressional trade of the last 90 days, as the
    // state holds them now, and emit sheetChanged.
    Q_INVOKABLE void showAllInsiderTrades();
    Q_INVOKABLE void showAllCongressionalTrades();

Q_SIGNALS:
    void sheetChanged();

private:
    struct Sections {
        TradesSummarySection summary;
        TradesActivitySection insider, congressional;
        TradesHoldersSection shareholders, institutions;
    };
    using Changes = CompanyTradesState::Changes;

    // Sections and rows are made before the state goes out, so a view reads them together.
    void publish(const Changes &changes);
    static Sections buildSections(const CompanyTradesState &state);

    void loadInsiderTrading(const QString &ticker);
    void loadCongressionalTrading(const QString &ticker);
    void loadInstitutionalHoldings(const QString &ticker);
    void loadMajorShareholders(const QString &ticker);

    AnalysisService m_service;
    StateCell<CompanyTradesState> m_state { *this };
    Sections m_sections;
    RowListModel<TradeRow> m_insiderRows;
    RowListModel<TradeRow> m_congressionalRows;
    RowListModel<HolderRow> m_shareholderRows;
    RowListModel<HolderRow> m_institutionRows;
    RowListModel<TradeRow> m_sheetRows;
    QString m_sheetTitle;
    Request m_insider;
    Request m_congressional;
    Request m_institutional;
    Request m_shareholders;
};
