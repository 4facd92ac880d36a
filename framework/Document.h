#pragma once
// The framework's document: a path name, a title, a modified flag and the attached views, with
// the framework's open and save-question behaviour. CTendraDoc derives from it and supplies
// Serialize. Open reports its own failures through Ui and never throws.
#include "framework/Archive.h"
#include "framework/Ui.h"

#include <string>
#include <vector>

namespace fw {

inline constexpr const char* kUntitled = "Untitled";

class View {
public:
    virtual ~View() = default;
    virtual void OnUpdate(View* sender, long hint, void* hintObject) = 0;
    virtual void OnInitialUpdate() = 0;
};

class Document {
public:
    explicit Document(Ui& ui) : m_ui(&ui) {}
    virtual ~Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    virtual void Serialize(Archive& archive) = 0;

    // Clears the path name and the modified flag and gives the default title.
    virtual bool OnNewDocument();
    // Loads a layout file into this document: an empty file is not read; an archive error is
    // reported as "Unexpected file format.", a file that cannot be read as "Failed to open
    // document."; false then. On success the path name and the title (the file name) are set
    // and the modified flag is cleared. A file Serialize read but refused (RefuseLoadedFile) is
    // never the document's file: the previous name stays, and the modified flag is set while that
    // name is a file's, whose layout the document no longer holds.
    bool OnOpenDocument(const std::string& path);
    // Whether the last OnOpenDocument read a file that Serialize refused.
    bool LastOpenRefused() const { return m_loadRefused; }
    // When modified, asks "Save changes to <title>?": Yes stores the document as it is (to its
    // path, or to a path from the save dialog); returns false when the engineer cancels or the
    // save fails.
    bool SaveModified();

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    const std::string& GetPathName() const { return m_pathName; }
    void SetPathName(const std::string& path);
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& title) { m_title = title; }

    void AddView(View* view);
    void RemoveView(View* view);
    void UpdateAllViews(View* sender, long hint = 0, void* hintObject = nullptr);

    Ui& GetUi() const { return *m_ui; }

    // The bytes a save writes: the document serialized into a storing archive.
    std::string StoredBytes();

protected:
    // Called by Serialize while loading: the file is read, but its layout is not the document's.
    void RefuseLoadedFile() { m_loadRefused = true; }

    // Serializes the document and replaces the file at `path` with the bytes as a whole; throws
    // FileError (the old file untouched) when that fails. Flags and title are left to the caller.
    // Every save goes through here.
    virtual void WriteTo(const std::string& path);

private:
    bool StoreTo(const std::string& path);

    Ui* m_ui;
    std::string m_pathName;
    std::string m_title = kUntitled;
    bool m_modified = false;
    bool m_loadRefused = false;
    std::vector<View*> m_views;
};

} // namespace fw
