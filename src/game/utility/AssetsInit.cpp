/*
 * Queues the shared graphics in the constructor and, once they have all loaded, turns them into
 * atlases, particle settings and a font in `build`. The static functions work through `_current`,
 * which is set at the end of construction and cleared on destruction. The win sheet has a life of
 * its own: it is loaded, decoded and dropped on demand, without another `build`.
 */
#include "game/utility/AssetsInit.h"

#include "display/Stage.h"
#include "game/utility/HandleAssets.h"
#include "game/utility/HandleScale.h"

namespace tindravel {
namespace {

// Serves as the file's name, the registry's key and the description's name, so the three have to
// agree.
constexpr const char* WIN_SHEET = "win";

AtlasDescription description(const std::string& name) {
    return AtlasDescription::builtIn(HandleScale::descriptionPath(name));
}

ParticleSettings particles(const std::string& name) {
    return ParticleSettings::builtIn("assets/builtin/particles/" + name + ".xml");
}

} // namespace

AssetsInit::AssetsInit() : _commonDescription(description("common")), _uiDescription(description("ui")) {
    _jsonObjects.addObjectJSON("ragnatela", "assets/jsonBody/ragnatela.json");
    _jsonObjects.load();

    // Narrower screens than the threshold get "BgMenu", and those at or above it "BgMenu16". The
    // name is also passed to `build`, which finds the texture by it.
    const std::string background =
        HandleScale::ASPECT_RATIO < Constants::SOGLIA_ASPECT_RATIO ? "BgMenu" : "BgMenu16";
    const std::string graphics = HandleScale::graphicsFolder();
    AssetRegistry& assets = HandleAssets::assets();
    assets.logLoading = true;
    assets.queueFile(graphics + "ui/menu/" + background + ".jpg");
    assets.queueFile(graphics + "ui/menu/mainImage.png");
    assets.queueFile(graphics + "common/commonMenu.png");
    // The menus need one coin of the common atlas, which `menuCommonAtlas` has; the levels hand out the rest.
    queueOwnSheets();
    assets.queueFile("assets/bmpfonts/" + HandleScale::assetSet() + "/Font.png");
    assets.loadQueuedFiles(*this, [this, background](double progress) {
        // Progress is reported on the way too; the textures can be looked up once it reaches 1.
        if (progress == 1)
            build(background);
    });
    _current = this;
}

// Just queues the sheets: the caller's own `loadQueuedFiles` does the loading. An instance must
// exist.
void AssetsInit::queueSharedSheets() {
    _current->queueOwnSheets();
}

void AssetsInit::queueOwnSheets() const {
    AssetRegistry& assets = HandleAssets::assets();
    assets.queueSheets(HandleScale::graphicsFolder() + "common/", _commonDescription);
    assets.queueSheets(HandleScale::graphicsFolder() + "ui/menu/", _uiDescription);
}

void AssetsInit::loadWinSheet(Owner& owner, bool decodeAtOnce) {
    AssetRegistry& assets = HandleAssets::assets();
    // Its pixels wait for `decodeWinSheet`.
    assets.queueFile(HandleScale::graphicsFolder() + "ui/menu/" + WIN_SHEET + ".png",
                     AssetRegistry::Decoding::WhenDrawn);
    assets.loadQueuedFiles(owner, [decodeAtOnce](double progress) {
        // The load may outlast this object, in which case there is no atlas left to fill.
        if (progress != 1 || !_current)
            return;
        _current->_winTextureAtlas =
            AtlasSheet(HandleAssets::assets().textureByName(WIN_SHEET), description(WIN_SHEET));
        if (decodeAtOnce)
            decodeWinSheet();
    });
}

void AssetsInit::decodeWinSheet() {
    // Without a registered sheet the call does nothing, so it may come before the load or after
    // the drop.
    if (hasWinSheet())
        HandleAssets::assets().textureByName(WIN_SHEET).page->prefetch();
}

bool AssetsInit::hasWinSheet() {
    return HandleAssets::assets().hasTexture(WIN_SHEET);
}

void AssetsInit::dropWinSheet() {
    if (!_current)
        return;
    // The atlas is emptied first, so that it holds no frames of a texture the registry has
    // dropped.
    _current->_winTextureAtlas = {};
    HandleAssets::assets().dropTexture(WIN_SHEET);
}

AssetsInit::~AssetsInit() {
    _current = nullptr;
}

void AssetsInit::build(const std::string& backgroundName) {
    const AssetRegistry& assets = HandleAssets::assets();
    _backgroundTexture = assets.textureByName(backgroundName);
    _animBulbTextureAtlas = AtlasSheet(assets.sheets(_commonDescription), _commonDescription);
    _menuCommonAtlas = AtlasSheet(assets.textureByName("commonMenu"), description("commonMenu"));
    _uiTextureAtlas = AtlasSheet(assets.sheets(_uiDescription), _uiDescription);
    for (int chapter = 1; chapter <= Constants::NUM_TOT_CHAP; ++chapter)
        _xmlChap.at(chapter - 1) = description("chapter" + std::to_string(chapter));

    _xmlParticleBulb = particles("bulb");
    _xmlParticleWaterBulb = particles("waterBulb");
    _xmlParticleSteam = particles("steam");
    _xmlParticlePowerUp = particles("powerUp");

    stage().registerFont(
        BitmapFont::builtIn(assets.textureByName("Font"), HandleScale::descriptionPath("font")));
    // Sent last, because listeners may use the getters, and the font, straight away.
    dispatchEvent(Constants::RESOURCES_MENU_READY);
}

} // namespace tindravel
