// Marks on classes and members. Only the reflection generator sees them; the compiler does not.
#pragma once

/// A mark of any name, with or without arguments: `MARK(DBValue(Save, Remote, Max)) int level;` or
/// `class MARK(Sheet("hero")) HeroConst`. Read back with `HasMark` and `MarkArguments`.
#ifdef BRANNOCK_REFLECTING
#define MARK(...) __attribute__((annotate(#__VA_ARGS__)))
#else
#define MARK(...)
#endif

/// JSON holds this field, or the property that this getter reads, under its declared name. Once a class or one of its
/// bases has such a member, JSON holds only the marked ones; otherwise it holds all public fields.
#define SAVED MARK(Saved)

/// Like `SAVED`, under another name. On a public field it only renames: the other public fields are still saved.
#define SAVED_AS(name) MARK(SavedAs(name))

/// Leaves a public field out of JSON.
#define NOT_SAVED MARK(NotSaved)

/// Gives a member, or every value of a class, an encoding of its own: a class with the methods
/// `static Json Write(const T& value)` and `static T Read(const Json& json)`. It need not be declared here.
#define ENCODED_BY(converter) MARK(EncodedBy(converter))

/// Hides a class or a member from scripts.
#define NO_SCRIPT MARK(NoScript)

/// Keeps a class or a member out of the registry altogether.
#define NOT_REFLECTED MARK(NotReflected)
