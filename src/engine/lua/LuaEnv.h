// One script interpreter, with every reflected class bound under the global `Native`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/lua/LuaHandles.h"

namespace Engine {

namespace Detail {

class LuaRuntime;

}  // namespace Detail

/// See docs/scripting.md for what scripts can do. Errors of scripts are thrown as `LuaError`.
class LuaEnv : public Base::Object {
public:
    /// Gives the text of a module, or nothing when it has none of that name.
    using Loader = Base::Callback<std::optional<std::string>(const std::string& name)>;

    LuaEnv();
    ~LuaEnv() override;

    LuaTable Global() const;
    LuaTable NewTable() const;

    /// Runs `text`, with `scope` as its globals unless that is empty. Gives its first result.
    Value DoString(std::string_view text, const std::string& chunkName = "chunk", const LuaTable& scope = {});
    /// Compiles `text` without running it.
    LuaFunction LoadString(std::string_view text, const std::string& chunkName = "chunk", const LuaTable& scope = {});

    /// `require` asks the loaders in the order they were added. It never looks at the disk.
    void AddLoader(Loader loader);
    /// Lets scripts `require` the JSON module under `name`.
    void AddJsonModule(const std::string& name);

    /// Releases the script values whose handles were dropped since the last tick, and collects some garbage.
    void Tick();
    /// Collects all garbage now.
    void FullGc();
    /// Clears this environment's patches and closes it. Its handles test false afterwards, and its callbacks do
    /// nothing. Dropping the last handle instead leaves its patches in their slots, and they go on working.
    void Dispose();

private:
    Base::Ref<Detail::LuaRuntime> _runtime;
};

}  // namespace Engine
