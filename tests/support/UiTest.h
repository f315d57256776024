// The fixture of tests that work widgets with the pointer.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

/// An overlay canvas of 1000 x 1000 units, one pixel each. Points are measured from its middle.
class UiTest : public EngineTest {
public:
    struct DrawnMesh {
        Engine::MeshData Mesh;
        Engine::DrawState State;
    };

    UiTest();
    ~UiTest() override;

    /// An object centred on `position` in its parent, by default the canvas.
    Base::Ref<Engine::GameObject> Node(Base::Vector2 size, Base::Vector2 position = {},
                                       const Base::Ref<Engine::GameObject>& parent = nullptr) const;
    /// The same with a plain image, which catches the pointer.
    Base::Ref<Engine::GameObject> Box(Base::Vector2 size, Base::Vector2 position = {},
                                      const Base::Ref<Engine::GameObject>& parent = nullptr) const;

    static Base::Vector2 OnScreen(Base::Vector2 point);
    static Base::Ref<Engine::GameObject> HitAt(Base::Vector2 point);
    static void Tap(Base::Vector2 point);
    /// Presses and moves over ten frames, but does not release.
    static void Pull(Base::Vector2 from, Base::Vector2 to);
    static void Release();

    /// What the canvas would draw now.
    Base::List<DrawnMesh> Draw() const;

    Base::Ref<Engine::Canvas> Root;
};
