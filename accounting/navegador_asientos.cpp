#include "accounting/navegador_asientos.h"

#include "accounting/diario.h"
#include "config/servicio_monedas.h"
#include "core/db/busqueda_texto.h"
#include "core/archivos_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/sellos_asiento.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QMap>
#include <QSet>

#include <algorithm>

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

QString leer_linea_error(int linea, const QString& texto) {
    return QStringLiteral("Línea %1: %2").arg(linea).arg(texto);
}

QDate leer_fecha_archivo(const QString& texto, int linea) {
    const QString t = texto.trimmed().section(u' ', 0, 0);
    static const char* formatos[] = {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd", "dd-MM-yyyy", "d-M-yyyy", "yyyy/MM/dd"};
    for (const char* f : formatos) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    throw ErrorBD(leer_linea_error(linea, QStringLiteral("la fecha \"%1\" no es válida").arg(texto)));
}

double leer_numero_archivo(const QString& texto) {
    double v = 0;
    return leer_numero_regional(texto.trimmed(), v) ? v : 0;
}

QStringList campos_linea(const LineaArchivo& l, int minimo) {
    const QStringList f = l.texto.split(u';');
    if (f.size() < minimo)
        throw ErrorBD(leer_linea_error(l.numero, QStringLiteral("la línea tiene %1 campos y se esperan %2").arg(f.size()).arg(minimo)));
    return f;
}

QList<LineaArchivo> leer_lineas(const QString& ruta, bool con_titulo) {
    const TextoLeido t = leer_archivo_texto(ruta);
    if (!t.correcto) throw ErrorBD(t.error);
    QList<LineaArchivo> lineas = t.lineas;
    if (con_titulo && !lineas.isEmpty()) lineas.removeFirst();
    return lineas;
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
    const QDate desde(f.anio, f.mes, 1);
    const QDate hasta = desde.addMonths(1);
    QString sql = QStringLiteral("SELECT as_id, as_numero, as_fecha, as_modulo, as_descripcion FROM enc_asiento "
                                 "WHERE as_fecha >= ? AND as_fecha < ?");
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
    std::vector<FilaAsiento> filas;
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
        a.id = rs.entero(QStringLiteral("as_id"));
        if (f.descuadrados && !descuadrados.contains(a.id)) continue;
        a.numero = rs.texto(QStringLiteral("as_numero"));
        a.fecha = rs.fecha(QStringLiteral("as_fecha"));
        a.modulo = rs.texto(QStringLiteral("as_modulo"));
        a.descripcion = rs.texto(QStringLiteral("as_descripcion"));
        filas.push_back(a);
    }
    return filas;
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
            registrar_auditoria(c, sesion().usuario_nombre,
                                accion + u' ' + caption + QStringLiteral(" nro comprobante ") + a.numero,
                                QStringLiteral("Contabilidad"));
        }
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
    static const char* modulos[] = {"Ventas", "Compras", "Bancos Ingresos", "Bancos Egresos", "Nóminas",
                                    "Conceptos Especiales", "Depreciación", "Almacenes"};
    // First each module's own release (cash payments get their marker back) ...
    for (const char* m : modulos) {
        const QString modulo = QString::fromUtf8(m);
        for (const SelloAsiento& s : sellos_asiento(modulo))
            c.ejecutar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 IN (SELECT as_numero FROM enc_asiento WHERE as_modulo = ?)")
                           .arg(s.tabla, s.columna),
                       {s.liberacion.isNull() ? QVariant(QMetaType(QMetaType::QString)) : s.liberacion, modulo});
    }
    // ... then any stamp still naming an entry, whatever the entry's module.
    QSet<QString> hechos;
    for (const char* m : modulos)
        for (const SelloAsiento& s : sellos_asiento(QString::fromUtf8(m))) {
            const QString clave = s.tabla + u'.' + s.columna;
            if (hechos.contains(clave)) continue;
            hechos.insert(clave);
            c.ejecutar(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %2 IN (SELECT as_numero FROM enc_asiento)").arg(s.tabla, s.columna));
        }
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
    const QList<LineaArchivo> lineas = leer_lineas(ruta, con_titulo);
    return unidad_de_trabajo(c, [&] {
        if (borrar) eliminar_todos_asientos(c);
        int n = 0;
        for (const LineaArchivo& l : lineas) {
            const QStringList f = campos_linea(l, 6);
            bool ok = false;
            const int dia = f[5].trimmed().toInt(&ok);
            if (!ok) throw ErrorBD(leer_linea_error(l.numero, QStringLiteral("el correlativo \"%1\" no es un número").arg(f[5])));
            EncabezadoAsiento e;
            e.id = ultimo_id_asiento(c) + 1;
            e.numero = sin_blancos(f[0]);
            e.fecha = leer_fecha_archivo(f[1], l.numero);
            e.descripcion = f[2];
            e.modulo = f[3];
            e.cierre = leer_numero_archivo(f[4]) != 0;
            e.dia = dia;
            try {
                insertar_encabezado_asiento(c, e);
            } catch (const ErrorBD& x) {
                throw ErrorBD(leer_linea_error(l.numero, x.mensaje()), x.sql(), x.conexion_perdida(), x.conflicto());
            }
            ++n;
        }
        return n;
    });
}

int migrar_renglones_asiento(Conexion& c, const QString& ruta, bool borrar, bool con_titulo) {
    const QList<LineaArchivo> lineas = leer_lineas(ruta, con_titulo);
    return unidad_de_trabajo(c, [&] {
        if (borrar) c.ejecutar(QStringLiteral("DELETE FROM ren_asiento"));
        int n = 0;
        for (const LineaArchivo& l : lineas) {
            if (l.texto == QLatin1String(";;;;;;;;;")) continue;
            const QStringList f = campos_linea(l, 10);
            const QString comprobante = f[5];
            const int id = buscar_id_comprobante(c, comprobante);
            if (id == 0)
                throw ErrorBD(leer_linea_error(l.numero, QStringLiteral("el comprobante \"%1\" no existe").arg(comprobante)));
            if (leer_numero_archivo(f[6]) != 0)
                c.ejecutar(QStringLiteral("UPDATE enc_asiento SET as_cierre = ? WHERE as_numero = ?"),
                           {int(sesion().dialecto_verdadero), comprobante});
            QString descripcion = f[2];
            descripcion.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
            descripcion.replace(u'\'', QChar(0x00B4));
            RenglonAsiento r;
            r.id_asiento = id;
            r.cuenta = f[1];
            r.descripcion = descripcion.trimmed();
            r.debe = leer_numero_archivo(f[3]);
            r.haber = leer_numero_archivo(f[4]);
            if (!f[7].trimmed().isEmpty()) {
                bool ok = false;
                const int cc = f[7].trimmed().toInt(&ok);
                if (!ok) throw ErrorBD(leer_linea_error(l.numero, QStringLiteral("el centro de costo \"%1\" no es un número").arg(f[7])));
                r.id_cc = cc;
            }
            r.fecha = leer_fecha_archivo(f[8], l.numero);
            r.documento = f[9];
            try {
                insertar_renglon_asiento(c, r);
            } catch (const ErrorBD& x) {
                throw ErrorBD(leer_linea_error(l.numero, x.mensaje()), x.sql(), x.conexion_perdida(), x.conflicto());
            }
            ++n;
        }
        return n;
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
