// Builds every asset as the game would, and collects what goes wrong.
#include "base/Files.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ContentNames.h"
#include "engine/assets/ContentReader.h"
#include "engine/host/Application.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/World.h"
#include "startup/assets/AssetRef.h"
#include "tools/pack/Packer.h"

namespace Pack {

// Passes what is met while assets load on to the packer: mistakes become its errors, and
// references between bundles are noted on the bundle they start from. The packaged data path is
// changed for as long as the object lives and put back by the destructor.
class Checker : public Engine::ContentObserver {
public:
    explicit Checker(Packer& packer) : _packer(packer), _packagedPath(Application::PackagedDataPath()) {
        // The output of an earlier run must not stand in for a bundle that is gone.
        Application::SetPackagedDataPath("/dev/null");
        for (const std::string& member : packer.Setting("textKeys")) {
            // The last dot divides type and member, so "A.B.title" means the member "title" of the
            // type "A.B".
            const std::size_t dot = member.rfind('.');
            if (const Type* owner = FindType(member.substr(0, dot))) _textKeys.Add({owner, member.substr(dot + 1)});
        }
    }
    ~Checker() override { Application::SetPackagedDataPath(_packagedPath); }

    void OnError(const std::string& message) override { _packer.Report(message); }

    void OnReference(const std::string& from, const std::string& to) override {
        _packer._bundles.at(from).References.insert(to);
    }

    void OnMemberRead(const Type& owner, ValueRef member, const DataNode& data) override {
        // `IsA` lets a key declared on a base type hold for the types derived from it as well.
        const auto names = [&](const TextKeyMember& key) {
            return owner.IsA(*key.Owner) && IsSameMember(key.Name, data.Key);
        };
        // An empty text counts as no key at all and is not looked up.
        if (_textKeys.Any(names) && !data.Text.empty() && !_packer._texts.contains(data.Text)) {
            data.Fail("there is no text '" + data.Text + "'");
        }
        const auto reference = member.GetType().IsHandle() ? As<AssetRef>(member.GetObject()) : nullptr;
        if (!reference) return;
        const Ref<AssetBundle> bundle = AssetBundle::Require(reference->AssetBundlePath());
        if (!bundle || !bundle->Contains(reference->AssetName())) data.Fail("there is no asset '" + data.Text + "'");
    }

private:
    struct TextKeyMember {
        const Type* Owner;
        std::string Name;
    };

    Packer& _packer;
    std::string _packagedPath;
    List<TextKeyMember> _textKeys;
};

// `Write` derives the bundles' dependencies from the references gathered here, so this has to run
// first. The checker must exist before the bundles open, so that the changed path is already in
// force.
void Packer::Check() {
    World::Reset();
    const Checker checker(*this);
    OpenBundles();
    for (const Ref<AssetBundle>& bundle : AssetBundle::AllOpen()) bundle->LoadAllAssets({});
    World::Reset();
}

}  // namespace Pack
