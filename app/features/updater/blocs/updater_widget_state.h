#pragma once

#include "app/core/base_state.h"
#include "app/core/json.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The check for a newer release: not started, running, finished with the server's versions map
// (possibly empty), or failed with the error's text.
struct UpdaterWidgetState : BaseState {
    Q_GADGET
    QML_VALUE_TYPE(updaterWidgetState)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isError READ isError)
    // Loaded with a non-empty versions map: the update control is shown.
    Q_PROPERTY(bool hasVersions READ hasVersions)
    Q_PROPERTY(QString message MEMBER message)

public:
    enum class Kind { Initial, Loading, Loaded, Error };

    Kind kind = Kind::Initial;
    Json versions = Json::object();
    QString message;

    static UpdaterWidgetState loading() { return { {}, Kind::Loading, Json::object(), {} }; }
    static UpdaterWidgetState loaded(Json versions) { return { {}, Kind::Loaded, std::move(versions), {} }; }
    static UpdaterWidgetState failed(QString message)
    {
        return { {}, Kind::Error, Json::object(), std::move(message) };
    }

    bool isLoading() const { return kind == Kind::Loading; }
    bool isLoaded() const { return kind == Kind::Loaded; }
    bool isError() const { return kind == Kind::Error; }
    bool hasVersions() const { return isLoaded() && !versions.empty(); }

    friend bool operator==(const UpdaterWidgetState &, const UpdaterWidgetState &) = default;
};
