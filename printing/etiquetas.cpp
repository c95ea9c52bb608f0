#include "printing/etiquetas.h"

#include "core/archivos_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"

namespace morvel {

QStringList lineas_etiqueta_codigo_barra(const QString& codigo) {
    return {QStringLiteral("^XA"), QStringLiteral("^FO50,50^B3N,N,100,Y,N^FD") + codigo + QStringLiteral("^FS"),
            QStringLiteral("^XZ")};
}

QString ruta_etiqueta_codigo_barra() { return ruta_en_datos(QStringLiteral("codigobarra")); }

bool enviar_etiqueta_codigo_barra(const QString& codigo, const QString& impresora, int copias, QString* error) {
    auto fallo = [error](const QString& e) {
        if (error) *error = e;
        return false;
    };
    if (impresora.trimmed().isEmpty()) return fallo(QStringLiteral("No hay una impresora seleccionada"));
    const QString ruta = ruta_etiqueta_codigo_barra();
    const QStringList lineas = lineas_etiqueta_codigo_barra(codigo);
    for (int i = 0; i < copias; ++i) {
        QString e;
        if (!escribir_archivo_texto(ruta, lineas, CodigoPagina::Windows1252, &e)) return fallo(e);
        // the spooler takes the file before the next copy overwrites it
        if (!lanzador().iniciar(QStringLiteral("lp"), {QStringLiteral("-d"), impresora, QStringLiteral("-o"), QStringLiteral("raw"), ruta},
                                true))
            return fallo(QStringLiteral("No se pudo enviar la etiqueta a la impresora ") + impresora);
    }
    return true;
}

QList<FormatoZebra> listar_formatos_zebra() {
    QList<FormatoZebra> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT idz, configz, formatz, activoz FROM formato_zebra ORDER BY activoz DESC, idz"));
    for (; !rs.eof(); rs.siguiente()) {
        FormatoZebra f;
        f.idz = rs.campo(0).toInt();
        f.configz = rs.texto(QStringLiteral("configz"));
        f.formatz = rs.texto(QStringLiteral("formatz"));
        f.activoz = rs.campo(3).toInt();
        r << f;
    }
    return r;
}

void guardar_formato_zebra(const FormatoZebra& f) {
    Conexion& c = conexion();
    Transaccion t(c);
    const int activo = f.activoz != 0 ? 1 : 0;
    if (activo) c.ejecutar(QStringLiteral("UPDATE formato_zebra SET activoz = 0 WHERE activoz = 1"));
    if (f.idz != 0)
        c.ejecutar(QStringLiteral("UPDATE formato_zebra SET configz = ?, formatz = ?, activoz = ? WHERE idz = ?"),
                   {f.configz, f.formatz, activo, f.idz});
    else
        c.ejecutar(QStringLiteral("INSERT INTO formato_zebra (configz, formatz, activoz) VALUES (?, ?, ?)"),
                   {f.configz, f.formatz, activo});
    t.confirmar();
}

QList<FuenteDocumento> listar_fuentes() {
    QList<FuenteDocumento> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT fue_id, fue_tipo FROM fuentes"));
    for (; !rs.eof(); rs.siguiente()) r << FuenteDocumento{rs.campo(0).toInt(), rs.texto(QStringLiteral("fue_tipo"))};
    return r;
}

QString guardar_fuente(int fue_id, const QString& nombre) {
    if (fue_id != 0) {
        conexion().ejecutar(QStringLiteral("UPDATE fuentes SET fue_tipo = ? WHERE fue_id = ?"), {nombre, fue_id});
        return QStringLiteral("Modificó");
    }
    conexion().ejecutar(QStringLiteral("INSERT INTO fuentes (fue_tipo) VALUES (?)"), {nombre});
    return QStringLiteral("Registró");
}

void eliminar_fuente(int fue_id) {
    conexion().ejecutar(QStringLiteral("DELETE FROM fuentes WHERE fue_id = ?"), {fue_id});
}

}  // namespace morvel
