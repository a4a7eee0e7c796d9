import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvantis

// Sign-in by phone number: the user picks the country (suggested from the IP address), types the
// number and asks for a code by SMS; the code-verification screen follows, above this one. The page
// is transparent so that the window's effect shows through.
Item {
    id: root
    objectName: "loginScreen"

    readonly property LoginCubit cubit: LoginCubit {}
    readonly property loginState viewState: cubit.state
    readonly property real formWidth: Math.min(content.width, 420)

    // Enter in the number field and the button both ask for the code.
    function submit() {
        cubit.continueWithPhone()
    }

    ScreenBackground {}

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Theme.spacing.xl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: Theme.spacing.xl
            y: Theme.spacing.xl
            width: scroller.width - 2 * Theme.spacing.xl
            spacing: 0

            RoundedImage {
                objectName: "appIcon"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 100
                Layout.preferredHeight: 100
                radius: 50
                source: AppAssets.url("assets/app_icon/1024.png")
            }

            Text {
                objectName: "productName"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.spacing.xl
                text: "Orvantis"
                font: Theme.textTheme.headlineLarge.font
                color: Theme.colorScheme.onPrimary
            }

            Text {
                objectName: "tagline"
                Layout.fillWidth: true
                Layout.topMargin: 10
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Login to increase your option profits\nand reduce losses!"
                font: Theme.textTheme.bodyLarge.font
                color: Theme.textTheme.bodyLarge.color
            }

            Text {
                objectName: "simpleLoginNote"
                Layout.fillWidth: true
                Layout.topMargin: 80
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Super simple login. No registration forms.\nWe don't ask for any additional info. "
                font: Theme.textTheme.bodyMedium.font
                color: Theme.textTheme.bodyMedium.color
                lineHeight: 1.4
                opacity: 0.7
            }

            Rectangle {
                id: errorBox
                objectName: "errorBox"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: root.formWidth
                Layout.preferredHeight: errorText.implicitHeight + 2 * Theme.spacing.md
                Layout.topMargin: Theme.spacing.xxxl
                visible: root.viewState.isError
                radius: Theme.radii.sm
                color: Theme.tints.errorFill
                border.width: 1
                border.color: Theme.tints.errorBorder

                Text {
                    id: errorText
                    objectName: "errorText"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.margins: Theme.spacing.md
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.viewState.message
                    font: Theme.textTheme.bodyMedium.withSize(14).font
                    color: Theme.tints.errorText
                }
            }

            IntlPhoneField {
                objectName: "phoneInput"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: root.formWidth
                Layout.topMargin: errorBox.visible ? Theme.spacing.xl : Theme.spacing.xxxl
                controller: root.cubit.phoneInput
                onAccepted: root.submit()
            }

            Item {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: root.formWidth
                Layout.preferredHeight: continueButton.implicitHeight
                Layout.topMargin: Theme.spacing.xl

                MainButton {
                    id: continueButton
                    objectName: "continueButton"
                    anchors.fill: parent
                    visible: !root.cubit.isSendingCode
                    title: "Login with phone number"
                    gradientType: GradientType.Secondary
                    leftPadding: 10
                    rightPadding: 10
                    topPadding: 15
                    bottomPadding: 15
                    margin: 0
                    textStyle: Theme.textTheme.titleLarge.withWeight(400).withColor(Theme.colorScheme.surface)
                    onClicked: root.submit()
                }

                CircularSpinner {
                    objectName: "sendingSpinner"
                    anchors.centerIn: parent
                    visible: root.cubit.isSendingCode
                }
            }

            Text {
                id: lastLoginNote
                objectName: "lastLoginNote"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.spacing.xs
                visible: text.length > 0
                text: root.cubit.lastLoginNote
                font: Theme.textTheme.bodySmall.font
                color: Theme.textTheme.bodySmall.color
                opacity: root.cubit.lastLoginNoteIsSocial ? 0.5 : 1
            }

            ButtonBase {
                id: privacyLink
                objectName: "privacyPolicyLink"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.spacing.lg
                text: "Privacy Policy"
                leftPadding: Theme.spacing.md
                rightPadding: Theme.spacing.md
                topPadding: Theme.spacing.sm
                bottomPadding: Theme.spacing.sm
                onClicked: root.cubit.openPrivacyPolicy()

                background: Rectangle {
                    radius: height / 2
                    color: privacyLink.down ? Theme.tints.pressedOverlay : privacyLink.hovered ? Theme.tints.hoverOverlay : "transparent"

                    FocusRing {
                        visible: privacyLink.visualFocus
                        controlRadius: parent.radius
                    }
                }

                contentItem: Text {
                    text: privacyLink.text
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.textTheme.bodyMedium.color
                    opacity: 0.5
                }
            }
        }
    }

    Connections {
        target: root.cubit
        function onVerificationRequested(arguments) {
            AppRouter.push("/login-verification", arguments)
        }
    }

    Component.onCompleted: cubit.open()
    Component.onDestruction: cubit.close()
}
