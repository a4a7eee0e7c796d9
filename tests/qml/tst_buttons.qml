import QtQuick
import QtTest
import Orvantis

// The pill buttons and the more-or-less toggle.
// Views are made inside a visible scene: the test case itself is not drawn.
Item {
    id: scene
    width: 400
    height: 300

    TestCase {
        name: "Buttons"
        when: windowShown

        Component {
            id: mainButton
            MainButton {
                title: "Continue"
            }
        }

        Component {
            id: secondaryButton
            SecondaryButton {
                title: "Later"
            }
        }

        Component {
            id: showMore
            ShowMoreButton {
                showMoreText: "Show more"
                showLessText: "Show less"
            }
        }

        SignalSpy {
            id: spy
        }

        function test_mainButtonDefaultLabel_data() {
            return [
                { tag: "primary", type: GradientType.Primary, color: Theme.colorScheme.onPrimary },
                { tag: "secondary", type: GradientType.Secondary, color: Theme.colorScheme.surface },
                { tag: "tertiary", type: GradientType.Tertiary, color: Theme.colorScheme.onPrimary },
            ]
        }

        function test_mainButtonDefaultLabel(data) {
            const button = createTemporaryObject(mainButton, scene, { gradientType: data.type })
            const label = findChild(button, "label")
            compare(label.text, "Continue")
            compare(label.font.pixelSize, 16)
            compare(label.font.family, "Poppins")
            verify(Qt.colorEqual(label.color, data.color), `${label.color} != ${data.color}`)
        }

        function test_mainButtonGivenStyleIsKept_data() {
            return [{ tag: "primary", type: GradientType.Primary }, { tag: "secondary", type: GradientType.Secondary }]
        }

        function test_mainButtonGivenStyleIsKept(data) {
            const style = Theme.textTheme.labelSmall.withColor("#FF6464")
            const button = createTemporaryObject(mainButton, scene, { gradientType: data.type, textStyle: style })
            const label = findChild(button, "label")
            compare(label.font.pixelSize, 14)
            verify(Qt.colorEqual(label.color, "#FF6464"))
        }

        function test_tapsRunTheHandlerAndWithoutOneDoNothing_data() {
            return [{ tag: "main", component: mainButton }, { tag: "secondary", component: secondaryButton }]
        }

        function test_tapsRunTheHandlerAndWithoutOneDoNothing(data) {
            const quiet = createTemporaryObject(data.component, scene)
            mouseClick(quiet)
            const button = createTemporaryObject(data.component, scene, { y: 100 })
            spy.target = button
            spy.signalName = "clicked"
            spy.clear()
            mouseClick(button)
            compare(spy.count, 1)
        }

        function test_secondaryButtonLabel() {
            const button = createTemporaryObject(secondaryButton, scene)
            const label = findChild(button, "label")
            compare(label.font.pixelSize, 16)
            verify(Qt.colorEqual(label.color, Theme.colorScheme.onPrimary))
            compare(button.implicitHeight, label.implicitHeight + 20)
        }

        function test_showMoreFollowsTheCallersFlag() {
            const button = createTemporaryObject(showMore, scene)
            compare(findChild(button, "label").text, "Show more")
            verify(!findChild(button, "arrow").up)

            spy.target = button
            spy.signalName = "clicked"
            spy.clear()
            mouseClick(findChild(button, "row"))
            compare(spy.count, 1)
            compare(findChild(button, "label").text, "Show more") // only the caller changes it

            button.isCollapsed = false
            compare(findChild(button, "label").text, "Show less")
            verify(findChild(button, "arrow").up)
        }
    }
}
