// The users' template records (`doc_personalizado`): one word-processor file per record, with a
// title and a note, under one template kind.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace morvel {

struct DocumentoPlantilla {
    int id = 0;  // 0: a record not saved yet
    QString referencia;
    QString ruta;
    QString observacion;
    int tipo = 0;
};

// The records of a kind, in the order the database keeps them.
std::vector<DocumentoPlantilla> leer_documentos_plantilla(int tipo);
std::optional<DocumentoPlantilla> leer_documento_plantilla(int id);

enum class ResultadoDocumento { Guardado, SinTitulo, SinRuta, NoExiste };
// Checks and writes a record: a title and a path, each not only blanks, are required. A new
// record (id 0) is inserted with its kind and gets its id; an existing one gets the three texts
// and keeps its kind. The texts are stored as typed. Database errors reach the caller.
ResultadoDocumento guardar_documento_plantilla(DocumentoPlantilla& documento);
// Deletes the record (never the file); false when there was none.
bool eliminar_documento_plantilla(int id);

}  // namespace morvel
