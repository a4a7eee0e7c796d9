import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The avatar section: the placeholder face or the photo in its frame, and the name line only when
// there is a name (the display name, else the login stored on this machine).
Item {
    id: scene
    width: 300
    height: 400

    MyUserCubit { id: holder }

    TestCase {
        name: "UserAvatarSection"
        when: windowShown

        Component {
            id: section
            UserAvatarSectionWidget { width: 300; cubit: holder }
        }

        function init() {
            UserFixtures.useStoredLogin("")
            UserFixtures.publishNobody(holder)
        }

        function test_nobodyShowsThePlaceholderAndNoName() {
            const view = createTemporaryObject(section, scene)
            verify(findChild(view, "placeholder").visible)
            compare(findChild(view, "placeholderFace").text, "😈")
            verify(!findChild(view, "photo").visible)
            verify(!findChild(view, "name").visible)
            compare(view.implicitHeight, 16 + 100 + 16)
        }

        function test_theNameIsTheDisplayNameElseTheStoredLogin() {
            UserFixtures.useStoredLogin("+15550100")
            const view = createTemporaryObject(section, scene)
            const name = findChild(view, "name")
            compare(name.text, "+15550100")
            UserFixtures.publishUser(holder, "Ann", null)
            compare(name.text, "Ann")
            verify(name.visible)
            compare(view.implicitHeight, 16 + 100 + 16 + name.height + 16)
            UserFixtures.publishUser(holder, "", null)
            compare(name.text, "+15550100")
        }

        function test_aPhotoReplacesThePlaceholderInAFrame() {
            const view = createTemporaryObject(section, scene)
            UserFixtures.publishUser(holder, "Ann", UserFixtures.photoUrl().toString())
            const photo = findChild(view, "photo")
            verify(photo.visible)
            verify(findChild(view, "photoFrame").visible)
            verify(!findChild(view, "placeholder").visible)
            tryVerify(() => photo.loaded, 5000)
            compare(findChild(view, "photoFrame").border.width, 1)

            UserFixtures.publishUser(holder, "Ann", "")
            verify(findChild(view, "placeholder").visible)
            verify(!photo.visible)
        }
    }
}
