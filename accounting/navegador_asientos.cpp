#include "accounting/navegador_asientos.h"

#include "accounting/diario.h"
#include "config/servicio_monedas.h"
#include "core/db/busqueda_texto.h"
#include "core/db/columnas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/lectura_importacion.h"
#include "core/negocio/consultas.h"
#include "core/negocio/sellos_asiento.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <limits>

namespace morvel {

namespace {

QString verdadero() { return QString::number(sesion().dialecto_verdadero); }

QDate ultimo_cierre(Conexion& c) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT MAX(as_fecha) FROM enc_asiento WHERE as_cierre = ") + verdadero());
    const QDate d = rs.eof() ? QDate() : a_fecha(rs.campo(0));
    return d.isValid() ? d : QDate(1900, 1, 1);
}

// The source rows whose stamp makes an entry of the module "taken" for the free-entry filter.
struct FuenteLibre {
    const char* modulo;
    const char* tabla;
    const char* fecha;
};
constexpr FuenteLibre kFuentesLibres[] = {
    {"Bancos Ingresos", "enc_cxc", "fecha"},
    {"Bancos Egresos", "enc_cxp", "fecha"},
    {"Compras", "enccompra", "fecha_declaracion"},
    {"Ventas", "encventa", "fecha_emision"},
};

LimiteTexto limite(Conexion& c, const char* tabla, const char* columna) {
    return limite_columna(c, QLatin1String(tabla), QLatin1String(columna));
}

// A field of the detail file read as a number, 0 when it is not one (an empty field too).
double numero_o_cero(const LineaImportacion& l, int i, const QString& nombre) {
    double v = 0;
    return leer_numero_archivo(l.campo(i), FormatoNumero::Regional, v) ? l.numero(i, nombre, FormatoNumero::Regional) : 0;
}

QString sin_blancos(const QString& s) {
    QString r = s.trimmed();
    r.remove(u' ');
    return r;
}

}  // namespace

double descuadre(Conexion& c, int id) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT SUM(das_debe - das_haber) FROM ren_asiento WHERE das_id = ?"), {id});
    return rs.eof() ? 0.0 : redondear(a_doble(rs.campo(0)), 4);
}

std::vector<FilaAsiento> listar_asientos(Conexion& c, const FiltroAsientos& f) {
    std::vector<FilaAsiento> filas;
    listar_asientos(c, f, [&](const FilaAsiento& a) { filas.push_back(a); });
    return filas;
}

void listar_asientos(Conexion& c, const FiltroAsientos& f, const std::function<void(const FilaAsiento&)>& cada) {
    const QDate desde(f.anio, f.mes, 1);
    const QDate hasta = desde.addMonths(1);
    // on MariaDB the date is read as the server's text (the same date, without the driver's
    // conversion of each one)
    QString sql = QStringLiteral("SELECT as_id, as_numero, %1, as_modulo, as_descripcion FROM enc_asiento "
                                 "WHERE as_fecha >= ? AND as_fecha < ?")
                      .arg(columna_leida(QStringLiteral("as_fecha"), QStringLiteral("as_fecha"), !c.es_sqlite()));
    QVariantList v{desde, hasta};
    const QString modulo = f.modulo.trimmed();
    if (modulo == QLatin1String("Cierre")) {
        sql += QStringLiteral(" AND as_cierre = ") + verdadero();
    } else if (modulo != kModuloTodos && !modulo.isEmpty()) {
        sql += QStringLiteral(" AND as_modulo = ?");
        v << f.modulo;
    }
    if (!f.buscar.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND ") + condicion_like(QStringLiteral("as_descripcion"));
        v << patron_contiene(f.buscar);
    }
    if (f.libres) {
        for (const FuenteLibre& s : kFuentesLibres) {
            if (modulo != QLatin1String(s.modulo)) continue;
            sql += QStringLiteral(" AND as_numero NOT IN (SELECT nro_asi FROM %1 WHERE nro_asi IS NOT NULL AND nro_asi <> '' "
                                  "AND %2 >= ? AND %2 < ?)")
                       .arg(QLatin1String(s.tabla), QLatin1String(s.fecha));
            v << desde << hasta;
        }
    }
    // by date, then in the order the entries were made: the same list on both back ends, whatever
    // index or table order each one reads by
    sql += QStringLiteral(" ORDER BY as_fecha, as_id");
    QSet<int> descuadrados;
    if (f.descuadrados) {
        Recordset d;
        d.abrir(c, QStringLiteral("SELECT a.as_id, SUM(r.das_debe - r.das_haber) FROM enc_asiento a INNER JOIN ren_asiento r "
                                  "ON r.das_id = a.as_id WHERE a.as_fecha >= ? AND a.as_fecha < ? GROUP BY a.as_id"),
                {desde, hasta});
        for (; !d.eof(); d.siguiente())
            if (redondear(a_doble(d.campo(1)), 4) != 0) descuadrados.insert(a_entero(d.campo(0)));
    }
    Recordset rs;
    rs.abrir(c, sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaAsiento a;
        a.id = a_entero(rs.campo(0));
        if (f.descuadrados && !descuadrados.contains(a.id)) continue;
        a.numero = a_texto(rs.campo(1));
        a.fecha = a_fecha(rs.campo(2));
        a.modulo = a_texto(rs.campo(3));
        a.descripcion = a_texto(rs.campo(4));
        cada(a);
    }
}

std::vector<LineaDetalleAsiento> detalle_asiento(Conexion& c, int id) {
    std::vector<LineaDetalleAsiento> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT das_descripcion, das_debe, das_haber FROM ren_asiento WHERE das_id = ? "
                               "ORDER BY das_haber, das_registro"),
             {id});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.texto(QStringLiteral("das_descripcion")), rs.doble(QStringLiteral("das_debe")),
                     rs.doble(QStringLiteral("das_haber"))});
    return r;
}

ResultadoEliminacion eliminar_asientos_marcados(Conexion& c, const std::vector<FilaAsiento>& marcados,
                                                const QString& caption) {
    return unidad_de_trabajo(c, [&] {
        ResultadoEliminacion r;
        // Read once: a closing entry is never later than the last closing, so no deletion of
        // this run can move it.
        const QDate cierre = ultimo_cierre(c);
        // The entries that go, by module, so that each release statement runs once for many
        // entries (a documents table is read once per batch, not once per entry).
        QMap<QString, QList<const FilaAsiento*>> por_modulo;
        QList<const FilaAsiento*> borrar;
        QStringList auditoria;  // one row per entry, in the order marked
        for (const FilaAsiento& a : marcados) {
            if (a.numero.trimmed().isEmpty()) continue;
            QString accion;
            if (a.fecha > cierre) {
                por_modulo[a.modulo.trimmed()] << &a;
                borrar << &a;
                accion = QStringLiteral("Eliminó");
                ++r.eliminados;
            } else {
                accion = QStringLiteral("Trató de eliminar");
                r.rechazados << a.numero;
            }
            auditoria << accion + u' ' + caption + QStringLiteral(" nro comprobante ") + a.numero;
        }
        registrar_auditorias(c, sesion().usuario_nombre, auditoria, QStringLiteral("Contabilidad"));
        constexpr int kLote = 400;
        const auto marcas = [](int n) { return QStringList(n, QStringLiteral("?")).join(u','); };
        for (auto it = por_modulo.cbegin(); it != por_modulo.cend(); ++it) {
            const QList<const FilaAsiento*>& lista = it.value();
            if (it.key() == QLatin1String("Bancos Egresos"))
                for (const FilaAsiento* a : lista) eliminar_asientos_igtf_pago(c, a->numero);
            for (int i = 0; i < lista.size(); i += kLote) {
                const int n = std::min<int>(kLote, int(lista.size()) - i);
                QVariantList numeros;
                for (int k = 0; k < n; ++k) numeros << lista[i + k]->numero;
                for (const SelloAsiento& s : sellos_asiento(it.key()))
                    c.ejecutar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 IN (%3)").arg(s.tabla, s.columna, marcas(n)),
                               QVariantList{s.liberacion.isNull() ? QVariant(QMetaType(QMetaType::QString)) : s.liberacion} + numeros);
            }
        }
        for (int i = 0; i < borrar.size(); i += kLote) {
            const int n = std::min<int>(kLote, int(borrar.size()) - i);
            QVariantList ids;
            for (int k = 0; k < n; ++k) ids << borrar[i + k]->id;
            c.ejecutar(QStringLiteral("DELETE FROM ren_asiento WHERE das_id IN (%1)").arg(marcas(n)), ids);
            c.ejecutar(QStringLiteral("DELETE FROM enc_asiento WHERE as_id IN (%1)").arg(marcas(n)), ids);
            for (const QVariant& id : ids)
                eliminar_multimonedas_documento(c, QStringLiteral("Contabilidad"), QString(), QString(), QString(), 0, id.toInt());
        }
        return r;
    });
}

int buscar_id_comprobante(Conexion& c, const QString& numero) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT as_id FROM enc_asiento WHERE as_numero = ? ORDER BY as_id"), {numero});
    return rs.eof() ? 0 : rs.entero(QStringLiteral("as_id"));
}

void eliminar_todos_asientos(Conexion& c) {
    // The source documents keep their stamps: the loaded journal may carry the same numbers.
    // The currency rows go with their entries (the ids start again after the highest one left).
    if (multimoneda_activa()) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT as_id FROM enc_asiento"), {}, true);
        for (; !rs.eof(); rs.siguiente())
            eliminar_multimonedas_documento(c, QStringLiteral("Contabilidad"), QString(), QString(), QString(), 0,
                                            rs.entero(QStringLiteral("as_id")));
    }
    c.ejecutar(QStringLiteral("DELETE FROM ren_asiento"));
    c.ejecutar(QStringLiteral("DELETE FROM enc_asiento"));
}

int migrar_encabezados_asiento(Conexion& c, const QString& ruta, bool borrar, bool con_titulo) {
    const ArchivoImportacion archivo = exigir_archivo_importacion(ruta, con_titulo);
    // Every line is read and checked before anything is deleted or written.
    const LimiteTexto lim_numero = limite(c, "enc_asiento", "as_numero");
    const LimiteTexto lim_descripcion = limite(c, "enc_asiento", "as_descripcion");
    const LimiteTexto lim_modulo = limite(c, "enc_asiento", "as_modulo");
    std::vector<EncabezadoAsiento> encabezados;
    try {
        for (const LineaImportacion& l : archivo.lineas) {
            l.exigir_campos(6);
            EncabezadoAsiento e;
            e.numero = sin_blancos(l.campo(0));
            l.revisar(e.numero, QStringLiteral("Comprobante"), lim_numero);
            e.fecha = l.fecha(1, QStringLiteral("Fecha"));
            e.descripcion = l.texto(2, QStringLiteral("Descripción"), lim_descripcion);
            e.modulo = l.texto(3, QStringLiteral("Módulo"), lim_modulo);
            e.cierre = l.numero_o(4, QStringLiteral("Cierre(Si=-1 NO=0)"), FormatoNumero::Regional, 0) != 0;
            e.dia = int(l.entero(5, QStringLiteral("Correlativo"), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            encabezados.push_back(e);
        }
    } catch (const ErrorLinea& x) {
        throw ErrorBD(x.texto());
    }
    // the loaded entries come from no document of this program: their currency rows take the
    // rates of their dates, not those of whatever document was posted last
    sin_documento_origen_monedas();
    return unidad_de_trabajo(c, [&] {
        // a file without data lines imports nothing: the entries stay
        if (borrar && !encabezados.empty()) eliminar_todos_asientos(c);
        for (size_t i = 0; i < encabezados.size(); ++i) {
            EncabezadoAsiento e = encabezados[i];
            e.id = ultimo_id_asiento(c) + 1;
            try {
                insertar_encabezado_asiento(c, e);
            } catch (const ErrorBD& x) {
                throw ErrorBD(ErrorLinea{archivo.lineas.at(qsizetype(i)).numero(), x.mensaje()}.texto(), x.sql(),
                              x.conexion_perdida(), x.conflicto());
            }
        }
        return int(encabezados.size());
    });
}

int migrar_renglones_asiento(Conexion& c, const QString& ruta, bool borrar, bool con_titulo) {
    const ArchivoImportacion archivo = exigir_archivo_importacion(ruta, con_titulo);
    // Every line is read and checked before anything is deleted or written.
    const LimiteTexto lim_cuenta = limite(c, "ren_asiento", "das_cc_asi");
    const LimiteTexto lim_descripcion = limite(c, "ren_asiento", "das_descripcion");
    const LimiteTexto lim_documento = limite(c, "ren_asiento", "das_documento");
    struct Leido {
        const LineaImportacion* linea;
        RenglonAsiento renglon;
        QString comprobante;
        bool cierre;
    };
    std::vector<Leido> leidos;
    QHash<QString, int> ids;
    try {
        for (const LineaImportacion& l : archivo.lineas) {
            if (l.texto() == QLatin1String(";;;;;;;;;")) continue;
            l.exigir_campos(10);
            Leido k{&l, {}, l.campo(5), false};
            if (!ids.contains(k.comprobante)) ids.insert(k.comprobante, buscar_id_comprobante(c, k.comprobante));
            const int id = ids.value(k.comprobante);
            if (id == 0) l.rechazar(QStringLiteral("El comprobante \"%1\" no existe").arg(k.comprobante));
            k.cierre = numero_o_cero(l, 6, QStringLiteral("Cierre(Si=-1 NO=0)")) != 0;
            QString descripcion = l.campo(2);
            descripcion.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
            descripcion.replace(u'\'', QChar(0x00B4));
            RenglonAsiento& r = k.renglon;
            r.id_asiento = id;
            r.cuenta = l.texto(1, QStringLiteral("Cuenta Contable"), lim_cuenta);
            r.descripcion = descripcion.trimmed();
            l.revisar(r.descripcion, QStringLiteral("Descripción"), lim_descripcion);
            // An amount that is not a number is 0.
            r.debe = numero_o_cero(l, 3, QStringLiteral("Debe"));
            r.haber = numero_o_cero(l, 4, QStringLiteral("Haber"));
            if (!l.campo(7).trimmed().isEmpty())
                r.id_cc = int(l.entero(7, QStringLiteral("Centro de Costo"), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            r.fecha = l.fecha(8, QStringLiteral("Fecha Movimiento"));
            r.documento = l.texto(9, QStringLiteral("Documento"), lim_documento);
            leidos.push_back(std::move(k));
        }
    } catch (const ErrorLinea& x) {
        throw ErrorBD(x.texto());
    }
    return unidad_de_trabajo(c, [&] {
        // a file without data lines imports nothing: the lines stay
        if (borrar && !leidos.empty()) c.ejecutar(QStringLiteral("DELETE FROM ren_asiento"));
        for (const Leido& k : leidos) {
            try {
                if (k.cierre)
                    c.ejecutar(QStringLiteral("UPDATE enc_asiento SET as_cierre = ? WHERE as_numero = ?"),
                               {int(sesion().dialecto_verdadero), k.comprobante});
                insertar_renglon_asiento(c, k.renglon);
            } catch (const ErrorBD& x) {
                throw ErrorBD(ErrorLinea{k.linea->numero(), x.mensaje()}.texto(), x.sql(), x.conexion_perdida(), x.conflicto());
            }
        }
        return int(leidos.size());
    });
}

QString formato_archivo_encabezados() {
    return QStringLiteral("El archivo a migrar debe tener lo siguiente:\r\nComprobante\r\nFecha\r\nDescripción\r\nMódulo\r\n"
                          "Cierre(Si=-1 NO=0)\r\nCorrelativo\r\n");
}

QString formato_archivo_renglones() {
    return QStringLiteral("El archivo a migrar debe tener lo siguiente:\r\nCorrelativo\r\nCuenta Contable\r\nDescripción\r\n"
                          "Debe\r\nHaber\r\nComprobante\r\nCierre(Si=-1 NO=0)\r\nCentro de Costo\r\nFecha Movimiento\r\n"
                          "Documento\r\n");
}

}  // namespace morvel
