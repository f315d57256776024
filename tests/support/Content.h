// The fixture of tests that need content: the sample game's, or files of their own.
#pragma once

#include <map>

#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

/// Starts without content, with an empty data folder and fresh singletons.
class ContentTest : public EngineTest {
public:
    /// File contents by their path below a content folder.
    using Sources = std::map<std::string, std::string>;

    ContentTest();
    ~ContentTest() override;

    /// Starts the bundle manager on the sample content, with the enciphered bundles loaded. `extra` adds or replaces
    /// files.
    void UseSampleContent(const Sources& extra = {});
    /// Starts the bundle manager on these files alone, and empties the world. A mistake in them fails the test.
    void UseContent(const Sources& files);

    /// A dormant template, which may refer to the sample's parts, constants and assets. Mistakes are logged.
    Base::Ref<Engine::GameObject> Template(const std::string& yaml);
    /// A live copy of such a template.
    Base::Ref<Engine::GameObject> Spawn(const std::string& yaml, const Base::Ref<Engine::Transform>& parent = nullptr);

    /// What the packer says about these files.
    static Base::List<std::string> PackErrors(const Sources& files);

private:
    void StartManager(const std::string& packagedFolder);
    const std::string& OwnFolder();

    std::string _ownFolder;
    bool _hasContent = false;
};
