/*
 * Names the fixed strings of a word-processing package: XML namespace URIs (ns), part content
 * types (ct) and relationship types (rel). The writer's parts emit them verbatim, and the reader
 * compares relationship types against rel by exact string match.
 */
#pragma once
// Namespace, content-type and relationship names of word-processing packages.

namespace tess::docx {

namespace ns {
// The main part declares w, r, wp, a and pic on its root under these prefixes; pic also serves as
// the graphicData uri of each picture.
inline constexpr char w[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr char r[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr char wp[] =
    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr char a[] = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr char pic[] = "http://schemas.openxmlformats.org/drawingml/2006/picture";
inline constexpr char mc[] = "http://schemas.openxmlformats.org/markup-compatibility/2006";
inline constexpr char vml[] = "urn:schemas-microsoft-com:vml";
// These two are the unprefixed default namespaces of [Content_Types].xml and of every .rels part.
inline constexpr char contentTypes[] =
    "http://schemas.openxmlformats.org/package/2006/content-types";
inline constexpr char packageRels[] =
    "http://schemas.openxmlformats.org/package/2006/relationships";
}  // namespace ns

namespace ct {
inline constexpr char relationships[] = "application/vnd.openxmlformats-package.relationships+xml";
inline constexpr char mainDocument[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
inline constexpr char styles[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
inline constexpr char settings[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";
}  // namespace ct

namespace rel {
// The reader finds the main part, theme and styles by these exact type strings.
inline constexpr char officeDocument[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr char styles[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr char settings[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";
inline constexpr char theme[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme";
inline constexpr char image[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
}  // namespace rel

}  // namespace tess::docx
