import QtQuick
import QtQuick.Controls
import Orvantis

// Sign-in by phone number: the user picks the country (suggested from the IP address), types the
// number and asks for a code by SMS; the code-verification screen follows, above this one. The page
// is transparent so that the window's effect shows through.
Item {
    id: root
    objectName: "loginScreen"

    readonly property LoginCubit cubit: LoginCubit {}
    readonly property LoginScreenState screenState: LoginScreenState {
        cubit: root.cubit
    }
    readonly property loginState viewState: cubit.state
    readonly property real formWidth: Math.min(content.width, 420)

    ScreenBackground {}

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.topMargin: 32 // the app's title bar lies over the top
        contentWidth: width
        contentHeight: content.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            x: 20
            y: 20
            width: scroller.width - 40

            RoundedImage {
                objectName: "appIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100
                height: 100
                radius: 50
                source: AppAssets.url("assets/app_icon/1024.png")
            }

            Item { width: 1; height: 20 }

            Text {
                objectName: "productName"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Orvantis"
                font: Theme.textTheme.headlineLarge.font
                color: Theme.colorScheme.onPrimary
            }

            Item { width: 1; height: 10 }

            Text {
                objectName: "tagline"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Login to increase your option profits\nand reduce losses!"
                font: Theme.textTheme.bodyLarge.font
                color: Theme.textTheme.bodyLarge.color
            }

            Item { width: 1; height: 80 }

            Text {
                objectName: "simpleLoginNote"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Super simple login. No registration forms.\nWe don't ask for any additional info. "
                font: Theme.textTheme.bodyMedium.font
                color: Theme.textTheme.bodyMedium.color
                lineHeight: 1.4
                opacity: 0.7
            }

            Item { width: 1; height: 32 }

            Rectangle {
                id: errorBox
                objectName: "errorBox"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.viewState.isError
                width: root.formWidth
                height: errorText.implicitHeight + 24
                radius: 8
                color: Qt.rgba(Theme.colorScheme.error.r, Theme.colorScheme.error.g, Theme.colorScheme.error.b, 0.12)
                border.width: 1
                border.color: Qt.rgba(Theme.colorScheme.error.r, Theme.colorScheme.error.g, Theme.colorScheme.error.b, 0.45)

                Text {
                    id: errorText
                    objectName: "errorText"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.margins: 12
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.viewState.message
                    font: Theme.textTheme.bodyMedium.withSize(14).font
                    color: "#FF6B6B"
                }
            }

            Item { width: 1; height: 20; visible: errorBox.visible }

            IntlPhoneField {
                objectName: "phoneInput"
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.formWidth
                controller: root.screenState.phoneInput
            }

            Item { width: 1; height: 20 }

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.formWidth
                height: continueButton.implicitHeight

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
                    onTapped: root.screenState.continueWithPhone()
                }

                CircularSpinner {
                    objectName: "sendingSpinner"
                    anchors.centerIn: parent
                    visible: root.cubit.isSendingCode
                }
            }

            Item { width: 1; height: 4; visible: lastLoginNote.visible }

            Text {
                id: lastLoginNote
                objectName: "lastLoginNote"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text.length > 0
                text: root.screenState.lastLoginNote
                font: Theme.textTheme.bodySmall.font
                color: Theme.textTheme.bodySmall.color
                opacity: root.screenState.lastLoginNoteIsSocial ? 0.5 : 1
            }

            Item { width: 1; height: 16 }

            Item {
                objectName: "privacyPolicyLink"
                anchors.horizontalCenter: parent.horizontalCenter
                width: privacyText.implicitWidth + 24
                height: privacyText.implicitHeight + 16

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: privacyMouse.containsMouse ? "#14FFFFFF" : "transparent"
                }

                Text {
                    id: privacyText
                    anchors.centerIn: parent
                    text: "Privacy Policy"
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.textTheme.bodyMedium.color
                    opacity: 0.5
                }

                MouseArea {
                    id: privacyMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.screenState.openPrivacyPolicy()
                }
            }
        }
    }

    Connections {
        target: root.screenState
        function onVerificationRequested(arguments) {
            AppRouter.push("/login-verification", arguments)
        }
    }

    Component.onCompleted: screenState.open()
    Component.onDestruction: screenState.close()
}
