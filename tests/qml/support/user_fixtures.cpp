/*
 * Feeds user states into a MyUserCubit, resets the app Environment onto a preferences file in a
 * temporary folder, and serves a generated PNG for photo tests. useStoredLogin() rebuilds the
 * environment on the same file path each time, deleting the file first so that no earlier login
 * survives. photoUrl() starts its server on the first call and reuses it afterwards.
 */
#include "user_fixtures.h"

#include "app/utils/environment.h"
#include "support/test_server.h"

#include <QBuffer>
#include <QImage>

namespace
{
std::optional<QString> optionalText(const QVariant &value)
{
    // JavaScript null and undefined both map to nullopt; anything else, even an empty string,
    // becomes text.
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    return value.toString();
}

QByteArray pngOfOneColour()
{
    // An 8 by 4 image of one colour, encoded afresh on each call.
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

UserFixtures::UserFixtures(QObject *parent)
    : QObject(parent)
{
}

UserFixtures::~UserFixtures() = default;

void UserFixtures::publishUser(MyUserCubit *cubit, const QVariant &displayName, const QVariant &photoUrl)
{
    // Only the id comes from JSON; the two optional fields come from the arguments.
    User user = User::fromJson({ { "id", "u1" } });
    user.displayName = optionalText(displayName);
    user.photoUrl = optionalText(photoUrl);
    cubit->publish(std::move(user));
}

void UserFixtures::publishNobody(MyUserCubit *cubit)
{
    cubit->publish(std::nullopt);
}

void UserFixtures::useStoredLogin(const QString &login)
{
    Environment::Platform platform = Environment::defaultPlatform();
    const QString path = m_dir.filePath(QStringLiteral("preferences.ini"));
    QFile::remove(path);
    // The lambda captures the path by value, so it stays valid after this method returns.
    platform.loadPreferences = [path] { return std::make_unique<PreferenceStore>(path); };
    Environment::instance().resetForTesting(platform);
    Environment::instance().init(); // completes at once: nothing in it waits
    // An empty login writes nothing, and since the file was removed, the environment then holds no
    // login.
    if (!login.isEmpty())
        Environment::instance().prefs().setString(QStringLiteral("user_login_nodejs"), login);
}

QUrl UserFixtures::photoUrl()
{
    if (!m_server) {
        m_server = std::make_unique<TestServer>(QString());
        m_server->on("GET", QStringLiteral("/photo.png"), TestServer::Reply::text(200, pngOfOneColour(), "image/png"));
    }
    return QUrl(m_server->baseUrl() + QStringLiteral("/photo.png"));
}
