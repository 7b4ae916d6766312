import QtQuick
import Ozel.Framework
import Ozel.Media
import Ozel.Platform
import Ozel.Platform.Media
import Ozel.Theme

// The players that a scene has one of, and the icons of the media types. It shows nothing and is always active.
SceneObject {
    objectName: "MediaPlayers"

    ContentPlayerController {}

    AudioSource { id: audioSource }
    AudioPlayer { id: audioPlayer; audioSource: audioSource }
    AudioPlayerController { audioPlayer: audioPlayer }

    VideoPlayer { id: videoPlayer }
    VideoPlayerController { videoPlayer: videoPlayer }

    SpritesContainer {
        SpriteLink { spriteId: "Audio"; glyph: Icons.Glyph("headphones"); fontFamily: Icons.family }
        SpriteLink { spriteId: "Video"; glyph: Icons.Glyph("play-circle"); fontFamily: Icons.family }
        SpriteLink { spriteId: "PictureGallery"; glyph: Icons.Glyph("image-multiple"); fontFamily: Icons.family }
        SpriteLink { spriteId: "WebLink"; glyph: Icons.Glyph("web"); fontFamily: Icons.family }
        SpriteLink { spriteId: "WebVideo"; glyph: Icons.Glyph("filmstrip"); fontFamily: Icons.family }
        SpriteLink { spriteId: "Media"; glyph: Icons.Glyph("file-outline"); fontFamily: Icons.family }
    }
}
