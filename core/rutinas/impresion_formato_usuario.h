// Printing documents on their type's user layout from the libraries below the one that
// prints them: the printing library installs the printer when it registers its forms.
#pragma once

#include <QString>
#include <functional>

namespace morvel {

// Prints the documents of the type numbered `desde` to `hasta` on the type's layout as one print
// job on the current printer (impresora_actual()).
using ImpresorFormatoUsuario = std::function<void(const QString& tipo_doc, qlonglong desde, qlonglong hasta)>;
void fijar_impresor_formato_usuario(ImpresorFormatoUsuario impresor);
// Runs the installed printer; false, printing nothing, when none is installed.
bool imprimir_en_formato_usuario(const QString& tipo_doc, qlonglong desde, qlonglong hasta);

}  // namespace morvel
