/*
 * Backs the sign-in screen by shaping the window, recording the opening, filling in a stored
 * number and starting the holder's set-up, then reacting to the holder through onStateChanged. The
 * holder set through setCubit drives everything after opening: a detected country moves the phone
 * input, a validated number re-reads the last sign-in method and emits verificationRequested with
 * the number wrapped as verification page arguments, and an error only re-reads the method.
 * Without a holder, open, continueWithPhone and close still run but ask nothing of it.
 */
#include "app/features/auth/screens/login_screen_state.h"

#include "app/core/app_settings.h"
#include "app/core/errors.h"
#include "app/features/auth/screens/login_verification_screen_arguments.h"
#include "app/main/window_effects.h"
#include "app/main/window_frame.h"
#include "app/utils/environment.h"
#include "app/utils/user_preference_keys.h"

#include <QDesktopServices>
#include <QUrl>
#include <QVariantMap>
#include <QWindow>
#include <exception>

namespace
{
const QString storedPhoneKey = QStringLiteral("phone");
const QString storedPhoneCountryKey = QStringLiteral("phone_country_code");
const QString onboardingShownKey = QStringLiteral("onboarding_shown");

void shapeWindowForSignIn()
{
    WindowEffects::instance().setEffect(WindowEffects::Effect::Aero, QColor::fromRgba(0xCC222222), true);
    WindowFrame &frame = WindowFrame::instance();
    // Sizing, centring, titling and showing wait together until the frame reports it is ready, so
    // the frame becomes visible already in its sign-in shape.
    frame.waitUntilReadyToShow([&frame] {
        frame.setSize({ 700, 760 });
        frame.center();
        frame.setTitle(QStringLiteral("Orvantis"));
        frame.show();
    });
}
} // namespace

const QStringList &LoginScreenState::preferredCountries()
{
    // Built once on the first call and returned by reference, so every caller shares one list; the
    // order here is the order at the head of the country list.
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

LoginScreenState::LoginScreenState(QObject *parent)
    : QObject(parent)
{
    m_phoneInput.setPreferredCountries(preferredCountries());
    // selectedCountryCode reads the input's country, so every changed signal of the input is
    // passed on as a possible country change.
    connect(&m_phoneInput, &PhoneInputController::changed, this, &LoginScreenState::selectedCountryCodeChanged);
}

void LoginScreenState::setCubit(LoginCubit *cubit)
{
    // Setting the same holder again changes nothing and adds no second connection.
    if (cubit == m_cubit)
        return;
    // The old holder's connection goes first, so a replaced holder no longer drives this screen;
    // disconnecting a connection that was never made does nothing.
    disconnect(m_stateConnection);
    m_cubit = cubit;
    if (cubit)
        m_stateConnection = connect(cubit, &StateHolder::stateChanged, this, &LoginScreenState::onStateChanged);
    Q_EMIT cubitChanged();
}

QString LoginScreenState::lastLoginNote() const
{
    // Only these three stored methods give a note; any other value, the empty one included, gives
    // none.
    if (m_lastLoginMethod == QStringLiteral("phone"))
        return QStringLiteral("Last time you logged in with phone number.");
    if (m_lastLoginMethod == QStringLiteral("google"))
        return QStringLiteral("Last time you logged in with Google.");
    if (m_lastLoginMethod == QStringLiteral("apple"))
        return QStringLiteral("Last time you logged in with Apple.");
    return {};
}

bool LoginScreenState::lastLoginNoteIsSocial() const
{
    // True only for "google" and "apple": every other value either gives no note or is the phone
    // method.
    return !lastLoginNote().isEmpty() && m_lastLoginMethod != QStringLiteral("phone");
}

void LoginScreenState::open()
{
    shapeWindowForSignIn();
    // Preferences and analytics may throw here; the catch keeps the screen opening without the
    // filled number or the note.
    try {
        Environment &environment = Environment::instance();
        QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Login") },
            { QStringLiteral("matomoName"), QStringLiteral("Login") },
            { QStringLiteral("matomoAction"), QString() } };
        environment.mixpanelTrack(QStringLiteral("Screen Open"), properties);
        PreferenceStore &prefs = environment.prefs();
        // A stored number is filled in with its stored country, or "US" when only the number is
        // stored; with no number nothing is filled.
        if (const auto phone = prefs.getString(storedPhoneKey))
            m_phoneInput.fill(prefs.getString(storedPhoneCountryKey).value_or(QStringLiteral("US")), *phone);
        // The flag is written only when it is not already true, so repeated openings write
        // nothing.
        if (!prefs.getBool(onboardingShownKey).value_or(false))
            prefs.setBool(onboardingShownKey, true);
        readLastLoginMethod();
    } catch (...) {
        // Only before start-up has completed; the screen then shows itself without these.
        Environment::instance().captureException(std::current_exception());
    }
    // Runs after the try block whether it failed or not.
    if (m_cubit)
        m_cubit->initializeScreen(); // not awaited: the screen is usable at once
}

void LoginScreenState::continueWithPhone()
{
    const PhoneValue value = m_phoneInput.value();
    // Does nothing without a holder or while the input holds no number.
    if (m_cubit && value.hasNumber())
        m_cubit->authenticateWithPhone(*value.number, selectedCountryCode());
}

void LoginScreenState::openPrivacyPolicy()
{
    const QString address = AppSettings::privacyPolicyUrl();
    // openUrl returns false when no handler takes the address; the report names the address that
    // failed.
    if (!QDesktopServices::openUrl(QUrl(address)))
        Environment::instance().captureException(
            PlainException(QString(QStringLiteral("Could not launch ") + address).toStdString()));
}

void LoginScreenState::close()
{
    if (m_cubit)
        m_cubit->close();
}

void LoginScreenState::onStateChanged()
{
    // Reached only through the connection made in setCubit, so m_cubit is the holder that changed.
    const LoginState &state = m_cubit->state();
    if (state.isCountryDetected()) {
        m_phoneInput.selectCountry(state.countryCode);
    } else if (state.isPhoneNumberValidated()) {
        // Re-read before navigating so the note reflects a method stored while the code was
        // requested.
        readLastLoginMethod();
        // The verification screen reads this number back with
        // LoginVerificationScreenArguments::phoneNumberOf.
        Q_EMIT verificationRequested(QVariant::fromValue(LoginVerificationScreenArguments { state.phoneNumber }));
    } else if (state.isError()) {
        readLastLoginMethod();
    }
}

void LoginScreenState::readLastLoginMethod()
{
    const QString method
        = Environment::instance().prefs().getString(UserPreferenceKeys::lastLoginMethod).value_or(QString());
    // Emits only when the stored method differs from the one shown, so equal reads cause no
    // redraw.
    if (method == m_lastLoginMethod)
        return;
    m_lastLoginMethod = method;
    Q_EMIT lastLoginNoteChanged();
}
