#include "masters/tablas_codigo.h"

#include "core/db/columnas.h"
#include "core/lectura_importacion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QStringList>

#include <iterator>
#include <limits>

namespace morvel {

namespace {

const TablaCodigo kTablas[] = {
    {"estado", "est", false, true},     {"division", "div", false, false}, {"profesion", "pro", false, true},
    {"destino", "des", false, true},    {"transporte", "tra", false, true}, {"deduccion", "ded", false, true},
    {"marca", "mar", false, true},      {"dpto", "dpt", false, true},       {"unidad", "uni", true, true},
    {"presentacion", "pre", true, true},
};

// The data lines of the file, after the optional title line: none for a file without data; an
// unreadable file refuses it (ErrorBD), and a blank line is refused where it stands.
QList<LineaImportacion> leer_lineas(const QString& ruta, bool con_titulo, QString* aviso)
{
    const ArchivoImportacion archivo = exigir_archivo_importacion(ruta, con_titulo);
    *aviso = archivo.aviso_codificacion();
    return archivo.lineas;
}

constexpr qlonglong kMinEntero = std::numeric_limits<int>::min();
constexpr qlonglong kMaxEntero = std::numeric_limits<int>::max();

LimiteTexto limite(const QString& tabla, const QString& columna)
{
    return limite_columna(conexion(), tabla, columna);
}

// Runs an import in one transaction; any failure undoes it and names the line.
ResultadoImportacion en_transaccion(const std::function<int(QString* aviso)>& trabajo)
{
    ResultadoImportacion r;
    try {
        unidad_de_trabajo(conexion(), [&] {
            r.filas = trabajo(&r.aviso);
        });
        r.ok = true;
    } catch (const ErrorLinea& e) {
        r.error = e.texto();
    } catch (const ErrorBD& e) {
        r.error = e.mensaje();
    }
    return r;
}

// Runs the statement of one line, naming the line when the database refuses it.
void ejecutar_linea(const LineaImportacion& linea, const QString& sql, const QVariantList& valores)
{
    try {
        conexion().ejecutar(sql, valores);
    } catch (const ErrorBD& e) {
        linea.rechazar(e.mensaje() + QStringLiteral(": ") + linea.texto());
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
    return en_transaccion([&](QString* aviso) {
        const auto lineas = leer_lineas(ruta, con_titulo, aviso);
        Conexion& c = conexion();
        // a file without data lines imports nothing: the table stays as it is
        if (borrar && !lineas.isEmpty()) {
            // the cities refer to the states: they go first
            if (QLatin1String(t.tabla) == QLatin1String("estado"))
                c.ejecutar(QStringLiteral("DELETE FROM ciudad"));
            c.ejecutar(QStringLiteral("DELETE FROM ") + t.nombre());
        }
        const QString insertar =
            QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(t.nombre(), t.id(), t.des());
        int n = 0;
        const LimiteTexto ancho = limite(t.nombre(), t.des());
        for (const auto& l : lineas) {
            l.exigir_campos(2);
            const int id = int(l.entero(0, QStringLiteral("Código"), kMinEntero, kMaxEntero));
            const QString descripcion = l.texto(1, QStringLiteral("Descripción"), ancho);
            ejecutar_linea(l, insertar, {id, descripcion});
            ++n;
        }
        return n;
    });
}

ResultadoImportacion importar_ciudades(const QString& ruta, bool con_titulo)
{
    return en_transaccion([&](QString* aviso) {
        const auto lineas = leer_lineas(ruta, con_titulo, aviso);
        // a file without data lines imports nothing: every city stays
        if (!lineas.isEmpty())
            conexion().ejecutar(QStringLiteral("DELETE FROM ciudad"));
        int n = 0;
        const LimiteTexto ancho = limite(QStringLiteral("ciudad"), QStringLiteral("ciu_des"));
        for (const auto& l : lineas) {
            l.exigir_campos(3);
            const int id = int(l.entero(0, QStringLiteral("Código"), kMinEntero, kMaxEntero));
            const QString nombre = l.texto(1, QStringLiteral("Nombre"), ancho);
            const int estado = int(l.entero(2, QStringLiteral("Estado"), kMinEntero, kMaxEntero));
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT est_id FROM estado WHERE est_id = ?"), {estado});
            if (rs.eof())
                l.rechazar(QStringLiteral("el estado %1 no existe: %2").arg(estado).arg(l.texto()));
            ejecutar_linea(l, QStringLiteral("INSERT INTO ciudad (ciu_id, ciu_des, ciu_edo) VALUES (?, ?, ?)"),
                           {id, nombre, estado});
            ++n;
        }
        return n;
    });
}

ResultadoImportacion importar_zonas(const QString& ruta, bool con_titulo)
{
    return en_transaccion([&](QString* aviso) {
        const auto lineas = leer_lineas(ruta, con_titulo, aviso);
        // the file replaces every zone, of every city; its zones belong to none (a file without data
        // lines imports nothing: every zone stays)
        const QVariant ciu = QVariant(QMetaType(QMetaType::Int));
        if (!lineas.isEmpty())
            conexion().ejecutar(QStringLiteral("DELETE FROM zonas"));
        int n = 0;
        const LimiteTexto ancho_codigo = limite(QStringLiteral("zonas"), QStringLiteral("zon_cod"));
        const LimiteTexto ancho = limite(QStringLiteral("zonas"), QStringLiteral("zon_des"));
        for (const auto& l : lineas) {
            l.exigir_campos(2);
            const QString codigo = l.texto(0, QStringLiteral("Código"), ancho_codigo);
            const QString nombre = l.texto(1, QStringLiteral("Nombre"), ancho);
            ejecutar_linea(l, QStringLiteral("INSERT INTO zonas (zon_cod, zon_des, zon_ciu) VALUES (?, ?, ?)"),
                           {codigo, nombre, ciu});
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
