import QtQuick
import QtQuick.Controls
import Orvantis

// The code from the SMS: the user types it and signs in; a new code can be asked for once the
// countdown after the last one has run out. Opened with the number that the code goes to.
Rectangle {
    id: root
    objectName: "loginVerificationScreen"

    // The route's extra: LoginVerificationScreenArguments or a map with "phoneNumber".
    property var pageArguments

    readonly property LoginVerificationCubit cubit: LoginVerificationCubit {}
    readonly property loginVerificationState viewState: cubit.state

    color: Theme.colorScheme.surface

    ScreenBackground {
        fadeColor: root.color
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        // Always scrollable, like the page it stands for.
        contentHeight: Math.max(page.implicitHeight, height + 1)
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: page
            width: scroller.width

            CustomSliverAppBarWidget {
                objectName: "appBar"
                width: parent.width
                title: "Verification"
                showBackButton: root.StackView.index > 0
                onBackRequested: AppRouter.pop()
            }

            Column {
                id: body
                x: 20
                width: parent.width - 40
                topPadding: 80
                bottomPadding: 20
                spacing: 24

                Text {
                    objectName: "instruction"
                    visible: root.cubit.hasPhoneNumber
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Please enter the SMS\nverification code below:"
                    font: Theme.textTheme.bodyLarge.withSize(20).font
                    color: Theme.colorScheme.onPrimary
                }

                AppTextField {
                    id: codeField
                    objectName: "codeField"
                    visible: root.cubit.hasPhoneNumber
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, 320)
                    padding: Theme.spacing.lg
                    horizontalAlignment: TextInput.AlignHCenter
                    placeholderText: " XXXXXX"
                    placeholderTextColor: Theme.textTheme.bodyLarge.color
                    font: Theme.textTheme.bodyLarge.withSize(18).font
                    fillColor: Theme.tints.sunkenFill
                    maximumLength: 6
                    inputMethodHints: Qt.ImhDigitsOnly
                    Accessible.name: "Verification code"
                    onAccepted: root.cubit.login(text)
                }

                Item {
                    visible: root.cubit.hasPhoneNumber
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, 320)
                    height: loginButton.implicitHeight

                    MainButton {
                        id: loginButton
                        objectName: "loginButton"
                        anchors.fill: parent
                        visible: !root.viewState.isLoading
                        title: "Login"
                        gradientType: GradientType.Secondary
                        leftPadding: 10
                        rightPadding: 10
                        topPadding: 15
                        bottomPadding: 15
                        margin: 0
                        textStyle: Theme.textTheme.titleLarge.withWeight(400).withColor(Theme.colorScheme.surface)
                        onClicked: root.cubit.login(codeField.text)
                    }

                    CircularSpinner {
                        objectName: "loadingSpinner"
                        anchors.centerIn: parent
                        visible: root.viewState.isLoading
                    }
                }

                Text {
                    objectName: "emailNotice"
                    visible: !root.cubit.hasPhoneNumber
                    width: parent.width
                    topPadding: 30
                    bottomPadding: 30
                    horizontalAlignment: Text.AlignHCenter
                    text: "We've sent you an email \nwith a magic login link.\n\nPlease click on the link\nfrom email to continue."
                    font: Theme.textTheme.bodyLarge.withWeight(600).font
                    color: Theme.colorScheme.onSurface
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10

                    SecondaryButton {
                        objectName: "resendButton"
                        anchors.verticalCenter: parent.verticalCenter
                        title: "Resend Code"
                        opacity: root.viewState.isResendLocked ? 0.5 : 1
                        onClicked: root.cubit.resend()
                    }

                    Text {
                        objectName: "countdown"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.viewState.isResendLocked
                        text: root.viewState.countdownText
                        font: Theme.textTheme.bodyMedium.withSize(14).withWeight(900).font
                        color: Theme.colorScheme.onSurface
                    }
                }
            }
        }
    }

    SnackBarHost {
        id: snackBar
    }

    Connections {
        target: root.cubit
        function onNoticeShown(message) {
            snackBar.show(message)
        }
        // The introduction comes first; it sends the user on home at once when it is not due.
        function onSignedIn() {
            codeField.focus = false
            AppRouter.go("/onboarding")
        }
    }

    // The code is all the screen asks for: typing goes straight into it, also once the page is on top
    // of the stack (focus would otherwise stay on the page below).
    function focusCode() {
        if (cubit.hasPhoneNumber)
            codeField.forceActiveFocus()
    }

    StackView.onActivated: focusCode()
    Component.onCompleted: {
        cubit.open(pageArguments)
        focusCode()
    }
    Component.onDestruction: cubit.close()
}
