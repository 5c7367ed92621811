// The screen art module: menus, backgrounds with relief maps, icons, HUD pieces, portraits, previews and help pages.
#include "ScreenArt.h"

namespace {

// Passes every image on and keeps a copy for the review pictures.
class KeepingSink : public GenSink {
 public:
  explicit KeepingSink(GenSink& target) : target_(target) {}
  void AddImage(GenPack pack, const std::string& name, const GenImage& image, bool alpha) override {
    art[name] = image;
    target_.AddImage(pack, name, image, alpha);
  }
  void AddSound(GenPack pack, const std::string& name, const GenSound& sound) override {
    target_.AddSound(pack, name, sound);
  }
  void AddBytes(GenPack pack, const std::string& name, const std::string& bytes) override {
    target_.AddBytes(pack, name, bytes);
  }
  void AddPreview(const std::string& title, const GenImage& image) override { target_.AddPreview(title, image); }
  void Fail(const std::string& message) override { target_.Fail(message); }

  screenart::ArtLibrary art;

 private:
  GenSink& target_;
};

}  // namespace

void MakeScreenArt(GenSink& sink, const std::string& contentDir) {
  KeepingSink keeping(sink);
  screenart::MakeHudPieces(keeping);
  screenart::MakePortraits(keeping);
  screenart::MakeMenuPieces(keeping);
  screenart::MakeBackgrounds(keeping);
  screenart::MakeShopIcons(keeping);
  screenart::MakePreviews(keeping, contentDir);
  screenart::MakeHelpPages(keeping);
  screenart::AddReviewPictures(sink, keeping.art);
}
