#include "lines/plantillas/documentos_plantilla.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"

namespace morvel {

namespace {

DocumentoPlantilla leer_fila(const Recordset& rs)
{
    DocumentoPlantilla d;
    d.id = rs.entero(QStringLiteral("id_doc"));
    d.referencia = rs.texto(QStringLiteral("referencia"));
    d.ruta = rs.texto(QStringLiteral("ruta"));
    d.observacion = rs.texto(QStringLiteral("observacion"));
    d.tipo = rs.entero(QStringLiteral("tipo_doc"));
    return d;
}

const QString kColumnas = QStringLiteral("SELECT id_doc, referencia, ruta, observacion, tipo_doc FROM doc_personalizado ");

// The three texts are NOT NULL columns: a text never typed is stored empty.
QString no_nulo(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

}  // namespace

std::vector<DocumentoPlantilla> leer_documentos_plantilla(int tipo)
{
    std::vector<DocumentoPlantilla> r;
    Recordset rs;
    rs.abrir(kColumnas + QStringLiteral("WHERE tipo_doc = ? ORDER BY id_doc"), {tipo});
    for (; !rs.eof(); rs.siguiente())
        r.push_back(leer_fila(rs));
    return r;
}

std::optional<DocumentoPlantilla> leer_documento_plantilla(int id)
{
    Recordset rs;
    rs.abrir(kColumnas + QStringLiteral("WHERE id_doc = ?"), {id});
    if (rs.eof())
        return std::nullopt;
    return leer_fila(rs);
}

ResultadoDocumento guardar_documento_plantilla(DocumentoPlantilla& d)
{
    if (d.referencia.trimmed().isEmpty())
        return ResultadoDocumento::SinTitulo;
    if (d.ruta.trimmed().isEmpty())
        return ResultadoDocumento::SinRuta;
    Conexion& c = conexion();
    if (d.id != 0) {
        if (!leer_documento_plantilla(d.id))
            return ResultadoDocumento::NoExiste;
        c.ejecutar(QStringLiteral("UPDATE doc_personalizado SET referencia = ?, ruta = ?, observacion = ? WHERE id_doc = ?"),
                   {no_nulo(d.referencia), no_nulo(d.ruta), no_nulo(d.observacion), d.id});
        return ResultadoDocumento::Guardado;
    }
    c.ejecutar(QStringLiteral("INSERT INTO doc_personalizado (referencia, ruta, observacion, tipo_doc) VALUES (?, ?, ?, ?)"),
               {no_nulo(d.referencia), no_nulo(d.ruta), no_nulo(d.observacion), d.tipo});
    d.id = static_cast<int>(c.ultimo_id());
    return ResultadoDocumento::Guardado;
}

bool eliminar_documento_plantilla(int id)
{
    return conexion().ejecutar(QStringLiteral("DELETE FROM doc_personalizado WHERE id_doc = ?"), {id}) > 0;
}

}  // namespace morvel
