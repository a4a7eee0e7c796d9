import QtQuick
import QtTest
import Orvantis

// The screen background covers the whole page from the top right, wide or narrow, so it never ends in
// an edge; it is read small, so its thin lines blur away; a page taller than the window has the glow
// over the window's height and fades into its own colour below.
Item {
    id: scene
    width: 1440
    height: 3000

    Component {
        id: page
        Item {
            property alias background: background
            ScreenBackground {
                id: background
            }
        }
    }

    TestCase {
        name: "ScreenBackground"
        when: windowShown

        function test_theGlowCoversThePage_data() {
            return [
                { tag: "wide", width: 1440, height: 900 },
                { tag: "narrow", width: 800, height: 900 },
                { tag: "sign-in", width: 400, height: 700 },
            ]
        }

        function test_theGlowCoversThePage(data) {
            const host = createTemporaryObject(page, scene, { width: data.width, height: data.height })
            const picture = findChild(host.background, "backgroundPicture")
            tryCompare(picture, "status", Image.Ready)
            compare(picture.width, data.width)
            compare(picture.height, data.height)
            verify(picture.paintedWidth >= data.width - 0.5 && picture.paintedHeight >= data.height - 0.5,
                   picture.paintedWidth + "x" + picture.paintedHeight)
            verify(picture.sourceSize.width <= 32)
            verify(!findChild(host.background, "backgroundFade").visible)
        }

        function test_aTallPageFadesBelowTheWindow() {
            const host = createTemporaryObject(page, scene, { width: 800, height: 2500 })
            host.background.coverHeight = 900
            const picture = findChild(host.background, "backgroundPicture")
            compare(picture.height, 900)
            const fade = findChild(host.background, "backgroundFade")
            verify(fade.visible)
            compare(fade.y + fade.height, 900)
        }
    }
}
