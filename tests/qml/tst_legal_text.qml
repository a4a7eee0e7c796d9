import QtQuick
import QtTest
import Orvantis

// The legal notice: its title and paragraph, wrapped to the width it is given.
Item {
    id: scene
    width: 400
    height: 600

    TestCase {
        name: "LegalText"
        when: windowShown

        Component {
            id: legal
            LegalText { width: 320 }
        }

        function test_showsTheNoticeInTheHeightItNeeds() {
            const view = createTemporaryObject(legal, scene)
            compare(findChild(view, "legalTitle").text, "Legal Notice")
            const body = findChild(view, "legalBody")
            verify(body.text.startsWith("None of this is meant to be construed as investment advice"))
            verify(body.text.endsWith("before making any and all investment decisions."))
            compare(body.width, 320)
            verify(body.lineCount > 3)
            compare(view.height, findChild(view, "legalTitle").height + 6 + body.height)
            compare(body.color.a.toFixed(2), "0.50")
        }
    }
}
