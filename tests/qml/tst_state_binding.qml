import QtQuick
import QtTest
import OrvantisTest

// A view binds to its holder's state and calls its actions; the text comes from C++.
TestCase {
    name: "StateBinding"
    when: windowShown

    Component {
        id: view
        Item {
            property alias cubit: counter
            property alias labelText: label.text
            CounterCubit { id: counter }
            Text { id: label; objectName: "label"; text: counter.state.label }
        }
    }

    SignalSpy { id: spy; signalName: "stateChanged" }

    function test_bindingFollowsState() {
        const item = createTemporaryObject(view, this)
        compare(item.labelText, "Pressed 0 times")
        item.cubit.increment()
        compare(item.labelText, "Pressed 1 time")
        item.cubit.increment()
        compare(item.labelText, "Pressed 2 times")
    }

    function test_equalStateIsNotRepublished() {
        const item = createTemporaryObject(view, this)
        spy.target = item.cubit
        item.cubit.increment()
        item.cubit.reset()
        item.cubit.reset()
        compare(spy.count, 2)
    }

    function test_closedHolderIgnoresActions() {
        const item = createTemporaryObject(view, this)
        item.cubit.close()
        item.cubit.increment()
        compare(item.labelText, "Pressed 0 times")
        verify(item.cubit.isClosed)
    }
}
