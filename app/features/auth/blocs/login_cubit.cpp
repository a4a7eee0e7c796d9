/*
 * Drives the sign-in screen. open shapes the window, records the visit, fills a stored number and
 * reads the last sign-in method. Then initializeScreen waits for the window effect before checking
 * for an existing sign-in and, failing that, detecting the country. The continue button passes the
 * input's number and country to authenticateWithPhone. Both outcomes of that request pass through
 * one finish step, which clears the sending flag, rereads the last method, publishes the state
 * and, on success, asks for the verification screen.
 */
#include "app/features/auth/blocs/login_cubit.h"

#include "app/core/app_settings.h"
#include "app/core/errors.h"
#include "app/features/auth/screens/login_verification_screen_arguments.h"
#include "app/platform/window/window_effects.h"
#include "app/platform/window/window_frame.h"
#include "app/utils/environment.h"

#include <QDesktopServices>
#include <QUrl>

namespace
{
const QColor signInTint = QColor::fromRgba(0xCC222222);

// Sets the sign-in window effect with signInTint and presents the window; open calls it before
// anything else.
void shapeWindowForSignIn()
{
    WindowEffects::instance().setEffect(WindowEffects::Effect::Aero, signInTint, true);
    WindowFrame::instance().presentAt({ 700, 760 });
}
} // namespace

const QStringList &LoginCubit::preferredCountries()
{
    // Built once on first call, so the returned reference stays valid for the program's life.
    static const QStringList names { QStringLiteral("United States of America"),
        QStringLiteral("United Kingdom of Great Britain and Northern Ireland"),
        QStringLiteral("Canada"),
        QStringLiteral("Germany"),
        QStringLiteral("France"),
        QStringLiteral("Italy"),
        QStringLiteral("Austria"),
        QStringLiteral("Australia"),
        QStringLiteral("Switzerland"),
        QStringLiteral("Sweden"),
        QStringLiteral("Japan"),
        QStringLiteral("Singapore"),
        QStringLiteral("Belgium"),
        QStringLiteral("Denmark"),
        QStringLiteral("Netherlands"),
        QStringLiteral("New Zealand"),
        QStringLiteral("China"),
        QStringLiteral("Norway"),
        QStringLiteral("Poland"),
        QStringLiteral("Spain") };
    return names;
}

LoginCubit::LoginCubit(QObject *parent)
    : StateHolder(parent)
{
    // Every change of the input re-signals selectedCountryCode, because that property reads the
    // input's country.
    m_phoneInput.setPreferredCountries(preferredCountries());
    connect(&m_phoneInput, &PhoneInputController::changed, this, &LoginCubit::selectedCountryCodeChanged);
}

QString LoginCubit::lastLoginNote() const
{
    // Only phone, google and apple give a note; any other method, or none, gives an empty string.
    if (m_lastLoginMethod == QStringLiteral("phone"))
        return QStringLiteral("Last time you logged in with phone number.");
    if (m_lastLoginMethod == QStringLiteral("google"))
        return QStringLiteral("Last time you logged in with Google.");
    if (m_lastLoginMethod == QStringLiteral("apple"))
        return QStringLiteral("Last time you logged in with Apple.");
    return {};
}

bool LoginCubit::lastLoginNoteIsSocial() const
{
    // True only for google and apple: the note must be non-empty and not the phone one.
    return !lastLoginNote().isEmpty() && m_lastLoginMethod != QStringLiteral("phone");
}

void LoginCubit::open()
{
    shapeWindowForSignIn();
    m_service.recordScreenOpen();
    // A stored number fills the input, so continueWithPhone can send it without anything being
    // typed.
    if (const auto stored = m_service.storedPhone())
        m_phoneInput.fill(stored->countryCode, stored->number);
    // Read here so the note is right before any request runs.
    readLastLoginMethod();
    initializeScreen();
}

void LoginCubit::continueWithPhone()
{
    const PhoneValue value = m_phoneInput.value();
    // Nothing happens while the input holds no number; the country sent is the input's selected
    // one.
    if (value.hasNumber())
        authenticateWithPhone(*value.number, selectedCountryCode());
}

void LoginCubit::openPrivacyPolicy()
{
    const QString address = AppSettings::privacyPolicyUrl();
    // When openUrl returns false, the failure goes to captureException and the screen shows
    // nothing.
    if (!QDesktopServices::openUrl(QUrl(address)))
        Environment::instance().captureException(
            PlainException(QString(QStringLiteral("Could not launch ") + address).toStdString()));
}

void LoginCubit::initializeScreen()
{
    // Country detection waits for the window effect to be set, and is skipped when
    // checkExistingAuth returns true.
    launch(m_windowRequest, WindowEffects::instance().setEffect(WindowEffects::Effect::Aero, signInTint, true), [this] {
        if (!m_service.checkExistingAuth())
            detectCountry();
    });
}

void LoginCubit::detectCountry()
{
    launch(m_countryRequest, m_service.detectCountry(), [this](const std::optional<QString> &countryCode) {
        // No country named: the input and the state stay as they are.
        if (!countryCode)
            return;
        m_phoneInput.selectCountry(*countryCode);
        // The input switches first, so selectedCountryCode already holds the new code when the
        // detected state is published.
        m_state.publish(LoginState::countryDetected(*countryCode));
    });
}

void LoginCubit::authenticateWithPhone(const QString &phoneNumber, const QString &countryCode)
{
    // m_sendingCode makes a second tap do nothing until finish clears it; a closed holder starts
    // nothing.
    if (m_sendingCode || isClosed())
        return;
    setSendingCode(true);
    m_state.publish(LoginState::loading());
    // Shared by both outcomes. The flag clears before publishing, and the method is reread so the
    // note follows what the service now stores.
    auto finish = [this](LoginState outcome) {
        setSendingCode(false);
        readLastLoginMethod();
        m_state.publish(outcome);
        // Only a validated number opens verification, and the arguments carry the number from the
        // state just published.
        if (outcome.isPhoneNumberValidated())
            Q_EMIT verificationRequested(QVariant::fromValue(LoginVerificationScreenArguments { outcome.phoneNumber }));
    };
    launch(
        m_codeRequest,
        m_service.authenticateWithPhoneNumber(phoneNumber, countryCode),
        [finish, phoneNumber, countryCode](const Json &result) {
            // A reply without success counts as failure, and one without error shows the generic
            // text. For example, a reply with success true publishes the validated state with the
            // typed number and country.
            if (result.value("success", false))
                finish(LoginState::phoneNumberValidated(phoneNumber, countryCode));
            else
                finish(LoginState::error(
                    QString::fromStdString(result.value("error", "Failed to send verification code"))));
        },
        [finish](std::exception_ptr error) {
            // The exception is reported, and the screen gets a fixed message rather than the
            // exception's text.
            reportFailure(error);
            finish(LoginState::error(QStringLiteral("Authentication failed")));
        });
}

void LoginCubit::setSendingCode(bool sending)
{
    // Signals only on a real change, so QML bindings do not re-run for the same value.
    if (sending == m_sendingCode)
        return;
    m_sendingCode = sending;
    Q_EMIT sendingCodeChanged();
}

void LoginCubit::readLastLoginMethod()
{
    const QString method = m_service.lastLoginMethod();
    // The same method raises no signal, so the note is not re-evaluated.
    if (method == m_lastLoginMethod)
        return;
    m_lastLoginMethod = method;
    Q_EMIT lastLoginNoteChanged();
}
