#include "core/rutinas/fotos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/ui/formularios.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>

namespace morvel {

bool guardar_foto_registro(const QString& archivo, const QString& tabla, const QString& condicion, const QVariantList& valores,
                           QString* error) {
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("No se pudo leer el archivo %1").arg(archivo);
        return false;
    }
    QVariantList v{f.readAll()};
    v += valores;
    try {
        const int filas = conexion().ejecutar(QStringLiteral("UPDATE %1 SET foto = ? WHERE %2").arg(tabla, condicion), v);
        if (filas < 1) {
            if (error) *error = QStringLiteral("No existe el registro donde guardar la imagen");
            return false;
        }
        return true;
    } catch (const ErrorBD& e) {
        if (error) *error = e.mensaje();
        return false;
    }
}

void mostrar_foto_registro(const Recordset& registro, QLabel* control, const QString& nombre, const QString& no_usado) {
    Q_UNUSED(nombre);
    Q_UNUSED(no_usado);
    const QByteArray bytes = registro.campo(QStringLiteral("foto")).toByteArray();
    if (bytes.isEmpty()) return;
    QPixmap p;
    if (!p.loadFromData(bytes)) throw ErrorBD(QStringLiteral("Imagen no válida"));
    if (control) control->setPixmap(p);
}

void mostrar_foto_ampliada(const QPixmap& foto) {
    QWidget* f = formulario(QStringLiteral("Frmimagen"));
    if (!f) return;
    if (auto* imagen = f->findChild<QLabel*>(QStringLiteral("pImagen"))) imagen->setPixmap(foto);
    mostrar_formulario_modal(f);
}

}  // namespace morvel
