#include "masters/tablas_codigo.h"

#include "core/archivos_texto.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QStringList>

#include <iterator>

namespace morvel {

namespace {

const TablaCodigo kTablas[] = {
    {"estado", "est", false, true},     {"division", "div", false, false}, {"profesion", "pro", false, true},
    {"destino", "des", false, true},    {"transporte", "tra", false, true}, {"deduccion", "ded", false, true},
    {"marca", "mar", false, true},      {"dpto", "dpt", false, true},       {"unidad", "uni", true, true},
    {"presentacion", "pre", true, true},
};

// A failure of one line of an import file.
struct ErrorLinea {
    QString mensaje;
};

// The lines of the file after the optional title line, each with its number in the file.
std::vector<std::pair<int, QString>> leer_lineas(const QString& ruta, bool con_titulo)
{
    const TextoLeido archivo = leer_archivo_texto(ruta);
    if (!archivo.correcto)
        throw ErrorLinea{archivo.error};
    std::vector<std::pair<int, QString>> r;
    for (const LineaArchivo& l : archivo.lineas)
        if (!con_titulo || l.numero > 1)
            r.emplace_back(l.numero, l.texto);
    return r;
}

QStringList campos(const std::pair<int, QString>& linea, int minimo)
{
    const QStringList c = linea.second.split(QLatin1Char(';'));
    if (c.size() < minimo)
        throw ErrorLinea{QStringLiteral("Línea %1: se esperaban %2 campos separados por \";\": %3")
                             .arg(linea.first)
                             .arg(minimo)
                             .arg(linea.second)};
    return c;
}

int entero(const std::pair<int, QString>& linea, const QString& valor, const QString& campo)
{
    bool ok = false;
    const int n = valor.trimmed().toInt(&ok);
    if (!ok)
        throw ErrorLinea{QStringLiteral("Línea %1: %2 no es un número entero (\"%3\"): %4")
                             .arg(linea.first)
                             .arg(campo, valor, linea.second)};
    return n;
}

// Runs an import in one transaction; any failure undoes it and names the line.
ResultadoImportacion en_transaccion(const std::function<int()>& trabajo)
{
    ResultadoImportacion r;
    try {
        unidad_de_trabajo(conexion(), [&] {
            r.filas = trabajo();
        });
        r.ok = true;
    } catch (const ErrorLinea& e) {
        r.error = e.mensaje;
    } catch (const ErrorBD& e) {
        r.error = e.mensaje();
    }
    return r;
}

// Runs the statement of one line, naming the line when the database refuses it.
void ejecutar_linea(const std::pair<int, QString>& linea, const QString& sql, const QVariantList& valores)
{
    try {
        conexion().ejecutar(sql, valores);
    } catch (const ErrorBD& e) {
        throw ErrorLinea{QStringLiteral("Línea %1: %2: %3").arg(linea.first).arg(linea.second, e.mensaje())};
    }
}

}  // namespace

const TablaCodigo* tabla_codigo(const QString& nombre)
{
    for (const TablaCodigo& t : kTablas)
        if (nombre.compare(QLatin1String(t.tabla), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

std::vector<FilaCodigo> leer_tabla_codigo(const TablaCodigo& t)
{
    std::vector<FilaCodigo> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT %1, %2%3 FROM %4 ORDER BY %2")
                 .arg(t.id(), t.des(), t.cantidad ? QStringLiteral(", ") + t.can() : QString(), t.nombre()));
    for (; !rs.eof(); rs.siguiente()) {
        FilaCodigo f;
        f.id = a_entero(rs.campo(0));
        f.descripcion = a_texto(rs.campo(1));
        if (t.cantidad)
            f.cantidad = a_doble(rs.campo(2));
        r.push_back(f);
    }
    return r;
}

int guardar_fila_codigo(const TablaCodigo& t, int id, const QString& descripcion, double cantidad)
{
    Conexion& c = conexion();
    if (id != 0) {
        if (t.cantidad)
            c.ejecutar(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?").arg(t.nombre(), t.des(), t.can(), t.id()),
                       {descripcion, cantidad, id});
        else
            c.ejecutar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(t.nombre(), t.des(), t.id()),
                       {descripcion, id});
        return id;
    }
    if (!t.generado) {
        return unidad_de_trabajo(c, [&] {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT MAX(%1) FROM %2").arg(t.id(), t.nombre()));
            const int nuevo = (rs.eof() ? 0 : a_entero(rs.campo(0))) + 1;
            rs.cerrar();
            c.ejecutar(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(t.nombre(), t.id(), t.des()),
                       {nuevo, descripcion});
            return nuevo;
        });
    }
    if (t.cantidad)
        c.ejecutar(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(t.nombre(), t.des(), t.can()),
                   {descripcion, cantidad});
    else
        c.ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(t.nombre(), t.des()), {descripcion});
    return static_cast<int>(c.ultimo_id());
}

void eliminar_fila_codigo(const TablaCodigo& t, int id)
{
    conexion().ejecutar(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.nombre(), t.id()), {id});
}

QString descripcion_codigo(const TablaCodigo& t, int id)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(t.des(), t.nombre(), t.id()), {id});
    return rs.eof() ? QString() : a_texto(rs.campo(0));
}

int id_codigo(const TablaCodigo& t, const QString& descripcion)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(t.id(), t.nombre(), t.des()), {descripcion});
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

ResultadoImportacion importar_tabla_codigo(const TablaCodigo& t, const QString& ruta, bool con_titulo, bool borrar)
{
    return en_transaccion([&] {
        const auto lineas = leer_lineas(ruta, con_titulo);
        Conexion& c = conexion();
        const bool estados = QLatin1String(t.tabla) == QLatin1String("estado");
        if (borrar) {
            if (estados)  // the cities stay, and so do the states they refer to
                c.ejecutar(QStringLiteral("DELETE FROM estado WHERE est_id NOT IN (SELECT ciu_edo FROM ciudad)"));
            else
                c.ejecutar(QStringLiteral("DELETE FROM ") + t.nombre());
        }
        const QString insertar =
            QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(t.nombre(), t.id(), t.des());
        int n = 0;
        for (const auto& l : lineas) {
            const QStringList f = campos(l, 2);
            const int id = entero(l, f[0], QStringLiteral("el código"));
            if (estados && borrar &&
                c.ejecutar(QStringLiteral("UPDATE estado SET est_des = ? WHERE est_id = ?"), {f[1], id}) > 0) {
                ++n;
                continue;
            }
            ejecutar_linea(l, insertar, {id, f[1]});
            ++n;
        }
        return n;
    });
}

ResultadoImportacion importar_ciudades(const QString& ruta, bool con_titulo)
{
    return en_transaccion([&] {
        const auto lineas = leer_lineas(ruta, con_titulo);
        conexion().ejecutar(QStringLiteral("DELETE FROM ciudad"));
        int n = 0;
        for (const auto& l : lineas) {
            const QStringList f = campos(l, 3);
            const int id = entero(l, f[0], QStringLiteral("el código"));
            const int estado = entero(l, f[2], QStringLiteral("el estado"));
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT est_id FROM estado WHERE est_id = ?"), {estado});
            if (rs.eof())
                throw ErrorLinea{QStringLiteral("Línea %1: el estado %2 no existe: %3").arg(l.first).arg(estado).arg(l.second)};
            ejecutar_linea(l, QStringLiteral("INSERT INTO ciudad (ciu_id, ciu_des, ciu_edo) VALUES (?, ?, ?)"),
                           {id, f[1], estado});
            ++n;
        }
        return n;
    });
}

ResultadoImportacion importar_zonas(const QString& ruta, bool con_titulo, int ciudad)
{
    return en_transaccion([&] {
        const auto lineas = leer_lineas(ruta, con_titulo);
        const QVariant ciu = ciudad > 0 ? QVariant(ciudad) : QVariant(QMetaType(QMetaType::Int));
        if (ciudad > 0)
            conexion().ejecutar(QStringLiteral("DELETE FROM zonas WHERE zon_ciu = ?"), {ciudad});
        else
            conexion().ejecutar(QStringLiteral("DELETE FROM zonas WHERE zon_ciu IS NULL"));
        int n = 0;
        for (const auto& l : lineas) {
            const QStringList f = campos(l, 2);
            ejecutar_linea(l, QStringLiteral("INSERT INTO zonas (zon_cod, zon_des, zon_ciu) VALUES (?, ?, ?)"),
                           {f[0], f[1], ciu});
            ++n;
        }
        return n;
    });
}

bool dialogo_importacion(const QStringList& campos_archivo, const QString& etiqueta, bool preguntar_borrar,
                         const std::function<ResultadoImportacion(const QString&, bool, bool)>& importar)
{
    QString lista = QStringLiteral("El archivo a migrar debe tener lo siguiente:\n");
    for (const QString& c : campos_archivo)
        lista += c + QLatin1Char('\n');
    mostrar_informacion(lista);
    if (!preguntar(QStringLiteral("¿Desea cargar ") + etiqueta + QStringLiteral("?")))
        return true;
    const QString ruta = ui().abrir_archivo(QStringLiteral("Abrir"), traspaso().ruta_archivo,
                                            QStringLiteral("Archivos de texto (*.txt *.csv);;Todos (*)"));
    traspaso().ruta_archivo = ruta;
    if (ruta.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        return true;
    }
    const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
    const bool borrar = preguntar_borrar && preguntar(QStringLiteral("¿Confirma Eliminar los registros?"));
    const ResultadoImportacion r = importar(ruta, titulo, borrar);
    if (!r.ok) {
        mostrar_advertencia(QString(), r.error);
        return false;
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado Con Éxito!!"));
    return true;
}

}  // namespace morvel
