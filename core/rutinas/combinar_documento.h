// Word-processor merge: placeholders of an .odt or .docx template are replaced by their values
// (also when the word processor split a placeholder over several text runs) and the result is
// printed, or opened for the user, through LibreOffice.
#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace morvel {

struct VariablePlantilla {
    QString marcador;     // the placeholder exactly as written in the template
    QString valor;        // an empty value leaves the placeholder in the document
    QString descripcion;  // shown to the user by the template forms
};
// Filled by the document-template forms before they call combinar_documento_word.
std::vector<VariablePlantilla>& plantilla_variables();

// Writes `destino`, a copy of `plantilla` with every placeholder of `variables` replaced.
// False, with the reason in `error`, when the template cannot be read or the copy written.
bool combinar_plantilla(const QString& plantilla, const QString& destino, const std::vector<VariablePlantilla>& variables,
                        QString* error = nullptr);
// Replaces the placeholders in the text of one XML part of a document (docx: the <w:t> runs;
// odt: the character data), run by run, paragraph by paragraph.
QByteArray reemplazar_marcadores_xml(const QByteArray& xml, const std::vector<VariablePlantilla>& variables, bool docx);

// The LibreOffice program: $MORVEL_LIBREOFFICE when set, else soffice or libreoffice on the
// PATH; empty when it is not installed.
QString programa_libreoffice();

// Merges plantilla_variables() into the template and prints it on the default printer (or
// the one chosen in the printer dialog when `dialogo_impresora` is non-zero and the list holds
// a placeholder; a cancel prints nothing), or, when `dejar_abierto` is non-zero, opens the merged copy for the user. The
// template itself never changes. Failures are shown in the warning box.
void combinar_documento_word(const QString& plantilla, short dejar_abierto, short visible, QWidget* formulario,
                             short dialogo_impresora);

}  // namespace morvel
