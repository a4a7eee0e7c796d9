import QtQuick
import QtTest
import OrvantisTest

// A view lists its holder's model: rows that stay keep their delegates and take new values in place,
// and the count comes from the holder's state.
TestCase {
    name: "ListBinding"
    when: windowShown

    Component {
        id: view
        Item {
            width: 200
            height: 400
            property alias cubit: quotes
            property alias list: list
            QuoteListCubit { id: quotes }
            ListView {
                id: list
                anchors.fill: parent
                model: quotes.quotes
                delegate: Text {
                    required property string ticker
                    required property real price
                    text: ticker + " " + price
                }
            }
            Component.onDestruction: quotes.close()
        }
    }

    function test_keptRowsKeepTheirDelegates() {
        const item = createTemporaryObject(view, this)
        item.cubit.show("AAPL:190 MSFT:410")
        compare(item.list.count, 2)
        tryVerify(() => item.list.itemAtIndex(1) !== null)
        const msft = item.list.itemAtIndex(1)
        compare(msft.text, "MSFT 410")

        item.cubit.show("NVDA:880 AAPL:190 MSFT:415")
        compare(item.list.count, 3)
        compare(item.cubit.state.summary, "3 quotes")
        // The kept row's delegate moves down a place instead of being made anew.
        tryVerify(() => item.list.itemAtIndex(2) === msft)
        compare(msft.text, "MSFT 415")
        compare(item.list.itemAtIndex(0).text, "NVDA 880")
    }

    function test_emptyListAndCount() {
        const item = createTemporaryObject(view, this)
        item.cubit.show("AAPL:190")
        compare(item.cubit.quotes.count, 1)
        item.cubit.show("")
        compare(item.cubit.quotes.count, 0)
        compare(item.list.count, 0)
        compare(item.cubit.state.summary, "No quotes")
    }
}
