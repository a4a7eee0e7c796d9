/*
 * Watches the platform's reachability through a source object and, on each report of no
 * connection, raises a shared dialog flag that QML reads as isDialogShowing and clears through
 * dialogClosed. The manager owns the source and creates it lazily. It holds one subscription at a
 * time, and both initialize and replaceSource end that subscription before anything else.
 */
#include "app/platform/connectivity/connectivity_manager.h"

#include <QJSEngine>
#include <QNetworkInformation>
#include <QTimer>

namespace
{
// Qt reports reachability rather than connection kinds: a network that is gone is "no connection".
class NetworkInformationSource : public ConnectivitySource
{
public:
    explicit NetworkInformationSource(QNetworkInformation *information)
    {
        connect(information, &QNetworkInformation::reachabilityChanged, this, [this](auto reachability) {
            // Unknown reachability is not reported at all.
            if (reachability == QNetworkInformation::Reachability::Disconnected)
                Q_EMIT changed({ Kind::None });
            else if (reachability != QNetworkInformation::Reachability::Unknown)
                Q_EMIT changed({ Kind::Other });
        });
    }
};
} // namespace

std::unique_ptr<ConnectivitySource> ConnectivitySource::platform()
{
    // Falls back to any backend that can report reachability; with neither, or with no instance,
    // the plain source never emits.
    if (QNetworkInformation::loadDefaultBackend()
        || QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        if (QNetworkInformation *information = QNetworkInformation::instance())
            return std::make_unique<NetworkInformationSource>(information);
    }
    return std::make_unique<ConnectivitySource>();
}

ConnectivityManager &ConnectivityManager::instance()
{
    static ConnectivityManager *manager = new ConnectivityManager; // lives for the process
    return *manager;
}

ConnectivityManager *ConnectivityManager::create(QQmlEngine *, QJSEngine *)
{
    // The QML engine must not delete the process-wide instance it is handed.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

ConnectivitySource &ConnectivityManager::source()
{
    if (!m_source)
        m_source = ConnectivitySource::platform();
    return *m_source;
}

std::unique_ptr<ConnectivitySource> ConnectivityManager::replaceSource(std::unique_ptr<ConnectivitySource> source)
{
    // The old source's signals stop reaching this object; initialize must be called again to
    // follow the new source.
    disconnect(m_subscription);
    std::swap(m_source, source);
    return source;
}

void ConnectivityManager::initialize(QObject *context)
{
    disconnect(m_subscription);
    const QPointer<QObject> view(context);
    m_subscription = connect(&source(), &ConnectivitySource::changed, this, [this, view](const auto &kinds) {
        // With a null context, the view pointer is null from the start, so no alert is ever
        // requested.
        if (!kinds.contains(ConnectivitySource::Kind::None) || !view)
            return;
        // After the current event, and only while the view is still there.
        QTimer::singleShot(0, view, [this] { showNoInternetDialog(); });
    });
}

void ConnectivityManager::showNoInternetDialog()
{
    if (m_dialogShowing)
        return;
    m_dialogShowing = true;
    Q_EMIT dialogShowingChanged();
}

void ConnectivityManager::dialogClosed()
{
    if (!m_dialogShowing)
        return;
    m_dialogShowing = false;
    Q_EMIT dialogShowingChanged();
}
