/*
 * Registers the live AppStateHolders with the AppScope singleton, which notifies QML when the
 * holders appear or go.
 */
#include "app/main/app_state_holders.h"

#include <QJSEngine>

AppStateHolders::AppStateHolders(QObject *parent)
    : QObject(parent)
{
    AppScope::instance().setHolders(this);
}

AppStateHolders::~AppStateHolders()
{
    // The scope is cleared only if it still points here, so destroying an older holders object
    // does not unset a newer one.
    if (AppScope::instance().holders() == this)
        AppScope::instance().setHolders(nullptr);
    // Each cubit that was created is closed here, before QObject deletes the children.
    for (StateHolder *holder : findChildren<StateHolder *>(Qt::FindDirectChildrenOnly))
        holder->close();
}

AppScope &AppScope::instance()
{
    static AppScope *scope = new AppScope; // lives for the process
    return *scope;
}

AppScope *AppScope::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void AppScope::setHolders(AppStateHolders *holders)
{
    if (m_holders == holders)
        return;
    m_holders = holders;
    Q_EMIT holdersChanged();
}
