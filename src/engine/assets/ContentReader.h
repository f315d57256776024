// Fills reflected values from content, as docs/content.md describes.
#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/assets/AssetQuery.h"
#include "engine/assets/DataNode.h"
#include "engine/reflect/Value.h"

namespace Engine {

class ContentReader;

/// An object that reads its own content, in place of having its fields set by name.
class IContentReadable {
public:
    virtual ~IContentReadable() = default;
    virtual void ReadContent(const DataNode& data, ContentReader& reader) = 0;
};

/// Lets the packer see what is read. While there is none, mistakes go to the log.
class ContentObserver {
public:
    /// Is the observer for as long as it lives.
    ContentObserver();
    ContentObserver(const ContentObserver&) = delete;
    virtual ~ContentObserver();

    static ContentObserver* Current();

    virtual void OnError(const std::string& message) = 0;
    /// An asset of the bundle `from` holds one of the bundle `to`.
    virtual void OnReference(const std::string& from, const std::string& to) {}
    /// `member` of an `owner` was set from `data`, whose key is the member's name as it was written.
    virtual void OnMemberRead(const Type& owner, ValueRef member, const DataNode& data) {}

private:
    ContentObserver* _previous;
};

/// The readers throw `ContentError`, except that a mistake in one member of a map is reported and the rest is still
/// read. A class with a static `Parse(text)` can be written as that text.
class ContentReader {
public:
    /// `bundle` holds the asset that is being read.
    explicit ContentReader(std::string bundle) : _bundle(std::move(bundle)) {}
    virtual ~ContentReader() = default;

    const std::string& Bundle() const { return _bundle; }

    /// Every value passes through here, nested ones too: override it to give some types a form of their own.
    virtual void Read(ValueRef target, const DataNode& data);
    /// Needs "engine/reflect/TypeOf.h".
    template <class T>
    T ReadAs(const DataNode& data) {
        T value{};
        Read(ValueRef::Of(value), data);
        return value;
    }

    /// Sets the members that the keys of `data` name, except those in `skippedKeys`.
    void Fill(ValueRef target, const DataNode& data, std::initializer_list<std::string_view> skippedKeys = {});
    /// Sets the field, or else the property, that the key of `entry` names.
    void SetMember(ValueRef target, const DataNode& entry);

    /// The class that `name` means; with `base`, among the classes derived from it.
    const Type& FindClass(std::string_view name, const DataNode& place, const Type* base = nullptr) const;

    /// The asset that `path` names: "bundle/name", or a name in the folder of the file. Never empty.
    Ref<Object> LoadAsset(const DataNode& path, const AssetQuery& query);
    template <class T>
    Ref<T> LoadAsset(const DataNode& path) {
        return As<T>(LoadAsset(path, AssetQuery::Of<T>()));
    }

    /// Runs `step` and reports its error, if any, so that the reading can go on. True when there was none.
    static bool Attempt(const DataNode& place, const Action<>& step);
    static void Report(const std::string& message);

protected:
    /// The nodes or components that a text means. Empty when it names no node: it is then taken as an asset's path.
    virtual List<Ref<Object>> FindInTemplate(const DataNode& name, const Type& wanted) { return {}; }
    /// Adds the handler that `call` describes to `callback`.
    virtual void AddHandler(ValueRef callback, const DataNode& call);

private:
    void ReadEnum(ValueRef target, const DataNode& data);
    void ReadStruct(ValueRef target, const DataNode& data);
    void ReadHandle(ValueRef target, const DataNode& data);
    void ReadRecord(ValueRef target, const DataNode& data);
    void ReadItems(ValueRef target, const DataNode& data);
    void ReadEntries(ValueRef target, const DataNode& data);

    std::string _bundle;
};

}  // namespace Engine
