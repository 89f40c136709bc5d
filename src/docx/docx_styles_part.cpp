#include "docx/docx_names.h"
#include "docx/docx_parts.h"
#include "docx/xml_writer.h"

namespace tess::docx {

QByteArray stylesPart() {
  QByteArray out(xml::kDeclaration);
  // The default format: text written without run properties is in it.
  out.append("<w:styles xmlns:w=\"").append(ns::w).append("\"><w:docDefaults><w:rPrDefault>");
  appendRunProperties(out, CharFormat{});
  out.append(
      "</w:rPrDefault><w:pPrDefault/></w:docDefaults>"
      "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
      "<w:name w:val=\"Normal\"/><w:qFormat/></w:style></w:styles>");
  return out;
}

QByteArray settingsPart() {
  QByteArray out(xml::kDeclaration);
  out.append("<w:settings xmlns:w=\"").append(ns::w).append("\"><w:defaultTabStop w:val=\"420\"/>");
  // Without it Word opens the document in compatibility mode.
  out.append(
      "<w:compat><w:compatSetting w:name=\"compatibilityMode\" "
      "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat></w:settings>");
  return out;
}

}  // namespace tess::docx
