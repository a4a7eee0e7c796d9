import QtQuick
import QtTest
import Orvantis

// Every button of the shared set is keyboard-operable: Tab reaches it and shows the focus ring, Space
// and Enter fire it once each, and a disabled one is skipped by Tab and fires on nothing.
Item {
    id: scene
    width: 600
    height: 300

    Component {
        id: mainButton
        MainButton { title: "Continue" }
    }
    Component {
        id: secondaryButton
        SecondaryButton { title: "Resend" }
    }
    Component {
        id: showMoreButton
        ShowMoreButton { showMoreText: "Show more"; showLessText: "Show less" }
    }
    Component {
        id: dialogTextButton
        DialogTextButton { title: "Later" }
    }
    Component {
        id: windowButton
        WindowButton { text: "Close" }
    }
    Component {
        id: choiceChip
        ChoiceChip { title: "Trading" }
    }

    // Where focus starts, before the button in the Tab chain.
    Component {
        id: start
        Rectangle {
            width: 20
            height: 20
            activeFocusOnTab: true
        }
    }

    SignalSpy {
        id: spy
        signalName: "clicked"
    }

    TestCase {
        name: "ButtonKeyboard"
        when: windowShown

        function init_data() {
            return [
                { tag: "MainButton", component: mainButton, name: "Continue" },
                { tag: "SecondaryButton", component: secondaryButton, name: "Resend" },
                { tag: "ShowMoreButton", component: showMoreButton, name: "Show more" },
                { tag: "DialogTextButton", component: dialogTextButton, name: "Later" },
                { tag: "WindowButton", component: windowButton, name: "Close" },
                { tag: "ChoiceChip", component: choiceChip, name: "Trading" },
            ]
        }

        function makeButton(data, properties) {
            const first = createTemporaryObject(start, scene)
            const button = createTemporaryObject(data.component, scene, Object.assign({ x: 100, y: 100 }, properties))
            first.forceActiveFocus()
            spy.target = button
            spy.clear()
            return button
        }

        function test_tabFocusesAndKeysFireOnce_data() { return init_data() }
        function test_tabFocusesAndKeysFireOnce(data) {
            const button = makeButton(data, {})
            compare(button.Accessible.name, data.name)
            verify(!findChild(button, "focusRing").visible)

            keyClick(Qt.Key_Tab)
            verify(button.activeFocus, "Tab reaches the button")
            verify(findChild(button, "focusRing").visible, "the focus ring shows")

            keyClick(Qt.Key_Space)
            compare(spy.count, 1)
            keyClick(Qt.Key_Return)
            compare(spy.count, 2)
            keyClick(Qt.Key_Enter)
            compare(spy.count, 3)
        }

        function test_disabledTakesNoFocusAndFiresOnNothing_data() { return init_data() }
        function test_disabledTakesNoFocusAndFiresOnNothing(data) {
            const button = makeButton(data, { enabled: false })
            keyClick(Qt.Key_Tab)
            verify(!button.activeFocus)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            mouseClick(button)
            compare(spy.count, 0)
        }

        function test_aTapFiresOnceAndPressedShowsWhileDown_data() { return init_data() }
        function test_aTapFiresOnceAndPressedShowsWhileDown(data) {
            const button = makeButton(data, {})
            mousePress(button)
            verify(button.down)
            mouseRelease(button)
            verify(!button.down)
            compare(spy.count, 1)
            verify(!button.activeFocus || !findChild(button, "focusRing").visible, "no ring for a mouse focus")
        }
    }
}
